#pragma once
// Imports of single elements into a namespace.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ElementImportIntf : public ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using ElementIntf::getReadDeviantI;
    using ElementIntf::getWriteDeviantI;
    virtual ElementImportIntf const* getReadDeviantI(::Q5X::Deviant d, ElementImportIntf const*) const;
    virtual ElementImportIntf* getWriteDeviantI(::Q5X::Deviant d, ElementImportIntf const*) const;

    ElementImport This(::Q5X::Deviant d);
    ImmutableElementImport This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ElementImportIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/ElementImport.h"
