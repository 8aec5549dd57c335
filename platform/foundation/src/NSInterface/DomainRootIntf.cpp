/*
 * Keeps the link between a domain root and its domain. The Only forms change just this root's end,
 * in its state and in the deviant's record of references; the full forms build on them and also
 * update the domain's list of roots, so both ends agree.
 */
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"

#include "../StateAccess.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;
using detail::readStateOf;
using detail::sameObject;
using detail::writeStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf";
}

DomainRootIntf const* DomainRootIntf::getReadDeviantI(Deviant, DomainRootIntf const*) const { return nullptr; }
DomainRootIntf* DomainRootIntf::getWriteDeviantI(Deviant, DomainRootIntf const*) const { return nullptr; }

DomainRoot DomainRootIntf::This(Deviant d) { return DomainRoot(this, d); }
ImmutableDomainRoot DomainRootIntf::This(Deviant d) const
{
    return ImmutableDomainRoot(const_cast<DomainRootIntf*>(this), d);
}

Domain DomainRootIntf::getDomain(Deviant d) const { return readStateOf(this, d, kSource, 27)->getDomain(d); }
// Derived from the stored handle, so a root whose handle is invalid counts as having no domain.
bool DomainRootIntf::hasDomain(Deviant d) const { return readStateOf(this, d, kSource, 28)->getDomain(d).isValid(); }

void DomainRootIntf::setOnlyDomain(Deviant d, Domain const& domain)
{
    // The reference to the domain's deviant is recorded under the domain property before the state
    // is written.
    d.setOrAddReferred(domain.getDeviant(), &sIntrospectiveMethods, kDomainId);
    writeStateOf(this, d, kSource, 33)->setDomain(d, domain);
}

void DomainRootIntf::removeOnlyDomain(Deviant d)
{
    // The old domain must be read before the state is cleared, since its deviant names the
    // reference to drop.
    Domain const old = readStateOf(this, d, kSource, 38)->getDomain(d);
    d.removeReferred(old.getDeviant(), &sIntrospectiveMethods, kDomainId);
    writeStateOf(this, d, kSource, 40)->setDomain(d, Domain());
}

// A replaced domain stops listing this root, so no domain lists a root
// that names another domain.
void DomainRootIntf::setDomain(Deviant d, Domain const& domain)
{
    if (!domain.isValid()) {
        removeDomain(d);
        return;
    }
    Domain const old = readStateOf(this, d, kSource, 51)->getDomain(d);
    // Setting the same domain again ends here and touches neither end.
    if (sameObject(old, domain))
        return;
    // Moving root R from domain A to B first stores B in R, then drops R from A's list, then adds
    // R to B's.
    setOnlyDomain(d, domain);
    DomainRoot const self = This(d);
    if (old.isValid())
        old->getDomainRoots(d).remove(self);
    SequenceOfDomainRoot const roots = domain->getDomainRoots(d);
    // Append only when absent, so a domain that already lists this root does not get it twice.
    if (!roots.contains(self))
        roots.append(self);
}

void DomainRootIntf::removeDomain(Deviant d)
{
    // Fetched first, because after removeOnlyDomain the state no longer tells whose list to
    // update.
    Domain const old = readStateOf(this, d, kSource, 66)->getDomain(d);
    removeOnlyDomain(d);
    if (old.isValid())
        old->getDomainRoots(d).remove(This(d));
}

} // namespace Veltrane::metamodel::foundation::NSInterface
