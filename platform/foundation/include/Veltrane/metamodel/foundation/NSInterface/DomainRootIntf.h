#pragma once
// Packages that are roots of a domain. The domain lists its roots: the full
// setter and remover keep that list, the Only forms change this end alone.
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class DomainRootIntf : public PackageIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kDomainId = 1;

    virtual bool hasDomain(::Q5X::Deviant d) const;
    virtual void removeDomain(::Q5X::Deviant d);
    virtual void setDomain(::Q5X::Deviant d, Domain const& domain);
    virtual Domain getDomain(::Q5X::Deviant d) const;
    virtual void removeOnlyDomain(::Q5X::Deviant d);
    virtual void setOnlyDomain(::Q5X::Deviant d, Domain const& domain);

    using PackageIntf::getReadDeviantI;
    using PackageIntf::getWriteDeviantI;
    virtual DomainRootIntf const* getReadDeviantI(::Q5X::Deviant d, DomainRootIntf const*) const;
    virtual DomainRootIntf* getWriteDeviantI(::Q5X::Deviant d, DomainRootIntf const*) const;

    DomainRoot This(::Q5X::Deviant d);
    ImmutableDomainRoot This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(DomainRootIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"
