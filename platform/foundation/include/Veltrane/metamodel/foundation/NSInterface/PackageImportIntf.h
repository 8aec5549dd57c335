#pragma once
// Imports of packages into a namespace.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class PackageImportIntf : public ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using ElementIntf::getReadDeviantI;
    using ElementIntf::getWriteDeviantI;
    virtual PackageImportIntf const* getReadDeviantI(::Q5X::Deviant d, PackageImportIntf const*) const;
    virtual PackageImportIntf* getWriteDeviantI(::Q5X::Deviant d, PackageImportIntf const*) const;

    PackageImport This(::Q5X::Deviant d);
    ImmutablePackageImport This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(PackageImportIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/PackageImport.h"
