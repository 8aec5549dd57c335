#pragma once
// Domains and their root packages. The roots are the other end of each
// root's domain.
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class DomainIntf : public NamedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kDomainRootId = 1;

    virtual SequenceOfDomainRoot getDomainRoots(::Q5X::Deviant d);

    using NamedElementIntf::getReadDeviantI;
    using NamedElementIntf::getWriteDeviantI;
    virtual DomainIntf const* getReadDeviantI(::Q5X::Deviant d, DomainIntf const*) const;
    virtual DomainIntf* getWriteDeviantI(::Q5X::Deviant d, DomainIntf const*) const;

    Domain This(::Q5X::Deviant d);
    ImmutableDomain This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(DomainIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Domain.h"
