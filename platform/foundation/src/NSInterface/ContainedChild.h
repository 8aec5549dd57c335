#pragma once
// The other end of a single-valued containment: the child's owner, which is
// its container. The full setters and removers of a contained child keep it.
#include "../views/Views.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

namespace Veltrane::metamodel::foundation::detail {

// Makes owner the owner of child (one end).
template <class Child, class Owner>
void adoptChild(Child const& child, Owner const& owner, ::Q5X::Deviant d)
{
    Element const element(child);
    if (element.get())
        element->setOnlyOwner(d, Element(owner));
}

// Clears the owner of a former child while that is still owner.
template <class Child, class Owner>
void releaseChild(Child const& child, Owner const& owner, ::Q5X::Deviant d)
{
    if (!child.isValid())
        return;
    Element const element(child);
    Element const self(owner);
    if (element->hasOwner(d) && element->getOwner(d).get() == self.get())
        element->removeOnlyOwner(d);
}

// Contained single-valued property id of Level (lower bound 0) as a part of
// a union; the association form keeps the child's owner.
template <class X, class Level>
::Q5X::Sequence<X> ownedChild(Level const* self, ::Q5X::Deviant d, unsigned id)
{
    return ::Q5X::makePropertyToSequenceProxy<X>(self, d, &Level::sIntrospectiveMethods, id, 0);
}

template <class X, class Level>
::Q5X::Sequence<X> ownedChildWithOwner(Level const* self, ::Q5X::Deviant d, unsigned id, ::Q5X::Object const& owner)
{
    return ::Q5X::makeAssociationSequence<X>(ownedChild<X, Level>(self, d, id), NSInterface::ElementIntf::kOwnerId,
                                            owner, &NSInterface::ElementIntf::sIntrospectiveMethods);
}

} // namespace Veltrane::metamodel::foundation::detail
