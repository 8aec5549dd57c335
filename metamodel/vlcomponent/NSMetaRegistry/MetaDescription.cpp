/*
 * Turns a constant-initialized description into a live metaclass, completes it and finally tears
 * it down. The three steps share the description's slot, property array and count, so create has
 * to run before update, which reads the slot and the filled array.
 */
#include "MetaDescription.h"

#include "Q5X/DomainRegistry.h"
#include "Q5X/MetaConstruction.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation::meta {

void create(Description const& description, ::Q5X::Factory const& factory, ::Q5X::Package const& package)
{
    // Shifts by one: with a count of 2, properties 0 and 1 land in array entries 1 and 2, and
    // entry 0 stays null. With a count of 0 the loop never touches the null property list.
    for (unsigned long k = 1; k <= description.count; ++k) {
        Property& p = description.properties[k - 1];
        description.array[k] = &p.record;
        p.record.redefinedCount = p.lists.redefinedCount;
        p.record.redefined = p.lists.redefined;
        p.record.subsettedCount = p.lists.subsettedCount;
        p.record.subsetted = p.lists.subsetted;
    }
    ::Q5X::staticCreateMetaClass(description.state.slot, factory, package, description.array, description.count,
                                 description.name, description.qualifiedName, description.isAbstract,
                                 description.documentation);
    description.table.metaclass = description.state.slot;
}

void update(Description const& description, ::Q5X::Factory const& factory)
{
    // Classes with a common superclass each ask for its update; only the first request gets past
    // here.
    if (description.state.updated)
        return;
    description.state.updated = true;
    if (description.updateSuperclass)
        description.updateSuperclass(factory);
    ::Q5X::NSInterface::ClassIntf* const metaclass = description.state.slot;
    ::Q5X::Model const registry = ::Q5X::DomainRegistry::instance().getMetaRegistry();
    ::Q5X::Deviant const root = registry->getRootDeviant();
    // Through a class handle: a metaclass that was never created raises the
    // null-reference assertion instead of being called.
    ::Q5X::Package const package = ::Q5X::ImmutableClass(metaclass, root)->getPackage(root);
    ::Q5X::staticUpdateMeta(metaclass, factory, package, description.array, description.count, description.name,
                            description.qualifiedName, &description.table);
}

// The updated flag stays set, so a later update of this description returns at once.
void destroy(Description const& description)
{
    ::Q5X::staticDestroyMeta(description.state.slot, description.array, description.count, description.name,
                             description.qualifiedName);
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation::meta
