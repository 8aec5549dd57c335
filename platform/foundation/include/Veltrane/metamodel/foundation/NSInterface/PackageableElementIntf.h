#pragma once
// Named elements that a package can own.
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class PackageableElementIntf : public NamedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using NamedElementIntf::getReadDeviantI;
    using NamedElementIntf::getWriteDeviantI;
    virtual PackageableElementIntf const* getReadDeviantI(::Q5X::Deviant d, PackageableElementIntf const*) const;
    virtual PackageableElementIntf* getWriteDeviantI(::Q5X::Deviant d, PackageableElementIntf const*) const;

    PackageableElement This(::Q5X::Deviant d);
    ImmutablePackageableElement This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(PackageableElementIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/PackageableElement.h"
