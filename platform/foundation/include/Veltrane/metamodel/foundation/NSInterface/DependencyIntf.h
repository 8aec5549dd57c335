#pragma once
// Dependencies of their client elements. The clients are a plain list:
// taking a client out of it leaves the client's own client dependencies.
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class DependencyIntf : public PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kClientId = 1;

    virtual SequenceOfNamedElement getClients(::Q5X::Deviant d);

    using PackageableElementIntf::getReadDeviantI;
    using PackageableElementIntf::getWriteDeviantI;
    virtual DependencyIntf const* getReadDeviantI(::Q5X::Deviant d, DependencyIntf const*) const;
    virtual DependencyIntf* getWriteDeviantI(::Q5X::Deviant d, DependencyIntf const*) const;

    Dependency This(::Q5X::Deviant d);
    ImmutableDependency This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(DependencyIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Dependency.h"
