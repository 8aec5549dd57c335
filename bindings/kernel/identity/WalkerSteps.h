#pragma once
// Steps that the destroy walkers of every identity class share. A step that
// walks a sequence copies its elements out first, so the sequence may change
// while the step works on the copy.
#include <vector>

#include "Q5X/Handles.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {

// An empty sequence is not iterated: that would make two iterators.
template <class X>
std::vector<X> elementsOf(ImmutableSequence<X> const& sequence)
{
    std::vector<X> elements;
    if (sequence.empty())
        return elements;
    for (X const& element : sequence)
        elements.push_back(element);
    return elements;
}

// A contained object that another valid container holds in d was adopted
// there (setters adopt a child without taking it from its old owner): this
// container's walkers only let go of it, they neither unlink nor destroy it.
// self is the walking object as a class object.
template <class X>
bool heldElsewhere(X const& child, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    if (!child.get() || !child->deviant_isValid(d))
        return false;
    ClassObject const container = child->getContainerQ5X(d);
    return container.get() && container.get() != self && container.isValid();
}

// Every contained object unlinks its own references in d (no validity test:
// their walkers make it), unless another container holds it.
template <class X>
void unlinkEach(ImmutableSequence<X> const& sequence, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    for (X const& element : elementsOf(sequence)) {
        if (!heldElsewhere(element, d, self))
            element->internal_unlinkReferences(d);
    }
}

// A single-valued containment's object unlinks its references when it is
// valid in d and no other container holds it.
template <class X>
void unlinkContained(X const& child, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    if (child.isValid() && !heldElsewhere(child, d, self))
        child->internal_unlinkReferences(d);
}

// Moves a containment's elements into the list of children to destroy, then
// empties it in its deviant without touching an opposite end.
template <class X>
void collectAndClear(std::vector<ClassObject>& children, ImmutableSequence<X> const& sequence)
{
    if (sequence.empty())
        return;
    for (X const& element : sequence)
        children.emplace_back(element);
    sequence.clear();
}

// A named element leaves the clients of its client dependencies; the
// dependencies' reference records and its own list go too. client is the
// element as a named element in d, state its write state there.
inline void unlinkClientDependencies(::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf* state, Deviant d,
                                     ::Veltrane::metamodel::foundation::NamedElement const& client)
{
    using ::Veltrane::metamodel::foundation::Dependency;
    using ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf;
    std::vector<Dependency> const dependencies = elementsOf(state->getClientDependencies(d));
    for (Dependency const& dependency : dependencies) {
        if (dependency.isValid())
            dependency->getClients(d).remove(client);
    }
    for (Dependency const& dependency : dependencies)
        d.removeReferred(dependency.getDeviant(), &NamedElementIntf::sIntrospectiveMethods,
                         NamedElementIntf::kClientDependencyId);
    state->getClientDependencies(d).clear();
}

} // namespace Q5X
