// Domains: counted objects with a state per deviant. Besides what every named
// element stores they list their roots, a plain list.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

using ::Q5X::Deviant;

// Needed for the Identity alias; the full class must follow the state it is built on.
class DomainImpl;

// Keeps the root list of one deviant beside the inherited NamedElement fields.
class DomainDeviantImpl final : public detail::NamedElementState<NSInterface::DomainIntf> {
public:
    using Interface = NSInterface::DomainIntf;
    using Identity = DomainImpl;

    // Passes the list's address and the caller's deviant, so the same list can be viewed under the
    // deviant asked for.
    SequenceOfDomainRoot getDomainRoots(Deviant d) override { return SequenceOfDomainRoot(&fRoots, d); }

    // A field added to this class needs its own copy step here, or a new deviant's state would
    // start without its value.
    void internal_deviationAssign(Deviant d, ::Q5X::NSInterface::ObjectIntf* source, Deviant sourceDeviant) override
    {
        // The cast comes first, so a source of another class is dealt with before any field
        // changes.
        Interface* from = sourceOf(source);
        ::Q5X::copyList<&Interface::getDomainRoots>(this, d, from, sourceDeviant);
        // Covers the NamedElement, Element and runtime fields in that order.
        copyNamedElementFields(d, from, sourceDeviant);
    }

private:
    ::Q5X::MultiIndexImpl<DomainRoot> fRoots;
};

class DomainImpl final : public detail::LeafIdentity<DomainImpl, DomainDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Domain";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableDomain";
    static constexpr char const* kClassName = "DomainImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // There is no PackageableElementIntf pair as in Dependency, because DomainIntf derives from
    // NamedElementIntf directly, as its cast table shows.
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::DomainIntf)
};

} // namespace
} // namespace NSImplementation

Domain Domain::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::DomainImpl, Domain>(model);
}

Domain Domain::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::DomainImpl, Domain>(model, id);
}

} // namespace Veltrane::metamodel::foundation
