#pragma once
// The interface bodies of a single-valued containment: has, get, set,
// setOnly, remove and removeOnly of a property whose partner end is the
// child's foundation owner, reached through the child's owner operations
// (hasOwner, getOwner, setOnlyOwner, removeOnlyOwner). Set and SetOnly
// adopt a child without taking it from a previous container; the old
// child loses its owner only when that owner is this object. Remove also
// takes the old child out of the union named by Union (a getter of this
// object's level in its association form), after field and owner are
// cleared.
//
// Has, Get, Remove, RemoveOnly and SetOnly are the level's own virtual
// members; the state's Get and Set store and answer the field (Set with an
// empty handle clears it, and its has-bit where it has one). Two handles
// name the same object when their pointers are equal.
#include "Q5X/Deviant.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace Q5X {

template <auto Has, auto Get, auto Set, auto Remove, auto RemoveOnly, auto SetOnly, auto Union,
          IntrospectiveMethods const* kTable, unsigned kId, EndSite const& kSite>
struct SingleContainment : SingleReference<Has, Get, Set, Remove, kTable, kId> {
    using Base = SingleReference<Has, Get, Set, Remove, kTable, kId>;
    using Element = ::Veltrane::metamodel::foundation::Element;

    // An invalid child removes; the same child again changes nothing; the
    // new child's owner is set last. (has answers whether the stored child
    // is valid in d: the field may hold one destroyed there.)
    template <class I, class Handle>
    static void set(I* self, Deviant d, Handle const& child)
    {
        checkSameModel<kTable, kId, kSite>(d, child);
        if (Base::settledBySet(self, d, child))
            return;
        (self->*SetOnly)(d, child);
        convertHandle<Element>(child)->setOnlyOwner(d, owner(self, d));
    }

    // The field only: the old child leaves when this object owns it, the
    // record names the new child's deviant (none is dropped for the old
    // one), and the new child's owner is left as it is. An empty child
    // empties the field, recorded with its (empty) deviant.
    template <class I, class Handle>
    static void setOnly(I* self, Deviant d, Handle const& child)
    {
        checkSameModelInSetOnly<kTable, kId, kSite>(d, child);
        auto const old = (self->getReadDeviant(d)->*Get)(d);
        if (old.get() == child.get())
            return;
        leaveOwner(self, d, old);
        d.setOrAddReferred(child.getDeviant(), kTable, kId);
        (self->getWriteDeviant(d)->*Set)(d, child);
    }

    // Field, owner, then the union: having no owner, the old child is
    // listed nowhere in this object.
    template <class I>
    static void remove(I* self, Deviant d)
    {
        auto const old = (self->*Get)(d);
        (self->*RemoveOnly)(d);
        leaveOwner(self, d, old);
        if (!old.isValid())
            return;
        auto const all = (self->*Union)(d);
        all.remove(convertHandle<decltype(elementOf(all))>(old));
    }

private:
    template <class Y>
    static Y elementOf(Sequence<Y> const&);

    template <class I>
    static Element owner(I* self, Deviant d)
    {
        return convertHandle<Element>(self->This(d));
    }

    template <class I, class Handle>
    static void leaveOwner(I* self, Deviant d, Handle const& old)
    {
        if (!old.isValid())
            return;
        Element const child = convertHandle<Element>(old);
        if (child->hasOwner(d) && child->getOwner(d).get() == owner(self, d).get())
            child->removeOnlyOwner(d);
    }
};

} // namespace Q5X
