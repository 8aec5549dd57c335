#pragma once
// The interface bodies of a one-way single-valued reference (no opposite
// end, no cross-model check), for any level: has, get, set, setOnly, remove
// and removeOnly over the level's reflective table and the property id. Has,
// Get, Set, Remove and RemoveOnly are the level's own virtual members, so a
// class that points a slot elsewhere keeps its own behaviour; the state's
// Get and Set store and answer the field.
//
// Two handles name the same target when their pointers are equal; their
// deviants are never compared.
#include "Q5X/Deviant.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/bodies/SingleReference.h"

namespace Q5X {

template <auto Has, auto Get, auto Set, auto Remove, auto RemoveOnly, IntrospectiveMethods const* kTable,
          unsigned kId>
struct OneWayReference : SingleReference<Has, Get, Set, Remove, kTable, kId> {
    using Base = SingleReference<Has, Get, Set, Remove, kTable, kId>;

    // An invalid target removes the reference; the same target again
    // records and writes nothing.
    template <class I, class Handle>
    static void set(I* self, Deviant d, Handle const& target)
    {
        if (!Base::settledBySet(self, d, target))
            store(self, d, target);
    }

    // No validity test: any other pointer is recorded and written.
    template <class I, class Handle>
    static void setOnly(I* self, Deviant d, Handle const& target)
    {
        if ((self->getReadDeviant(d)->*Get)(d).get() != target.get())
            store(self, d, target);
    }

    template <class I>
    static void remove(I* self, Deviant d)
    {
        (self->*RemoveOnly)(d);
    }

private:
    template <class I, class Handle>
    static void store(I* self, Deviant d, Handle const& target)
    {
        d.setOrAddReferred(target.getDeviant(), kTable, kId);
        (self->getWriteDeviant(d)->*Set)(d, target);
    }
};

} // namespace Q5X
