#pragma once
// Imports of namespaces into a namespace.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class NamespaceImportIntf : public ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using ElementIntf::getReadDeviantI;
    using ElementIntf::getWriteDeviantI;
    virtual NamespaceImportIntf const* getReadDeviantI(::Q5X::Deviant d, NamespaceImportIntf const*) const;
    virtual NamespaceImportIntf* getWriteDeviantI(::Q5X::Deviant d, NamespaceImportIntf const*) const;

    NamespaceImport This(::Q5X::Deviant d);
    ImmutableNamespaceImport This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(NamespaceImportIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
