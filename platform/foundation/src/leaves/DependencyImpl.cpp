// Dependencies: counted objects with a state per deviant. Besides what every
// named element stores they list their clients, a plain list.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

using ::Q5X::Deviant;

// The state refers to its identity by name before that class can be complete.
class DependencyImpl;

// Holds the client list of one deviant; names and other inherited fields live in the levels below
// it.
class DependencyDeviantImpl final : public detail::NamedElementState<NSInterface::DependencyIntf> {
public:
    using Interface = NSInterface::DependencyIntf;
    using Identity = DependencyImpl;

    // The handle is built on the address of fClients, so work done through it reaches this state's
    // own list.
    SequenceOfNamedElement getClients(Deviant d) override { return SequenceOfNamedElement(&fClients, d); }

    // Copies from the most derived level down: clients, NamedElement fields, Element fields, then
    // the runtime's.
    void internal_deviationAssign(Deviant d, ::Q5X::NSInterface::ObjectIntf* source, Deviant sourceDeviant) override
    {
        // Narrowed once, so both copy steps read from the same source.
        Interface* from = sourceOf(source);
        ::Q5X::copyList<&Interface::getClients>(this, d, from, sourceDeviant);
        // This already goes on to copyElementFields; calling that directly instead would leave out
        // the NamedElement fields.
        copyNamedElementFields(d, from, sourceDeviant);
    }

private:
    ::Q5X::MultiIndexImpl<NamedElement> fClients;
};

class DependencyImpl final : public detail::LeafIdentity<DependencyImpl, DependencyDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Dependency";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableDependency";
    static constexpr char const* kClassName = "DependencyImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // One pair for each level above Element, whose own pair comes from LeafIdentity. A level
    // without a pair could not be asked for by its interface type.
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::PackageableElementIntf)
    Q5X_STATE_PAIR(NSInterface::DependencyIntf)
};

} // namespace
} // namespace NSImplementation

Dependency Dependency::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::DependencyImpl, Dependency>(model);
}

Dependency Dependency::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::DependencyImpl, Dependency>(model, id);
}

} // namespace Veltrane::metamodel::foundation
