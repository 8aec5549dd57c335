#pragma once
// The factories that interface bodies call for their sequence getters. Each
// answers a new typed handle holding the only count on a new view.
#include "Q5X/GenericViews.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {

// The live view of multi-valued property id of owner in d, read and written
// through table (the owner class's reflective table).
template <class X, class Owner>
Sequence<X> makeDeviantSequence(Owner const* owner, Deviant d, IntrospectiveMethods const* table, unsigned id)
{
    // The object's own start address, whichever of its bases owner is.
    void const* start = owner ? owner->cast(NSInterface::ObjectIntf::classInfo()) : nullptr;
    return Sequence<X>(new GenericDeviantSequence(start, d, table, id), d);
}

// The same with the table of the owner's class.
template <class X, class Owner>
Sequence<X> makeDeviantSequence(Owner const* owner, Deviant d, unsigned id)
{
    return makeDeviantSequence<X>(owner, d, &Owner::sIntrospectiveMethods, id);
}

// The association view over inner whose opposite end is property
// oppositeId of oppositeTable. Whether that end is single-valued is read
// from its property record on every call.
template <class X>
Sequence<X> makeAssociationSequence(SequenceRef const& inner, unsigned oppositeId, Object const& owner,
                                    IntrospectiveMethods const* oppositeTable)
{
    MetaPropertyDescription const* record =
        oppositeTable && oppositeTable->properties ? oppositeTable->properties[oppositeId] : nullptr;
    if (!record)
        raiseAt("q5x/kernel/containers/sequence/SequenceFactories", 37, "opposite end has no property record");
    bool const single = !record->isMultiValued();
    return Sequence<X>(new GenericAssociationSequence(owner, inner.pointer(), oppositeTable, oppositeId, single),
                       inner.getDeviant());
}

// The view of a property that subsets property supersetId of supersetTable
// over inner, its elements' view: it never writes to the superset.
template <class X>
Sequence<X> makeSubsetSequence(SequenceRef const& inner, ClassObject const& owner,
                               IntrospectiveMethods const* supersetTable, unsigned supersetId)
{
    auto* subset = new GenericSubsetSequence(owner, inner.pointer());
    Sequence<X> result(subset, inner.getDeviant()); // from here a failure frees the view
    subset->addSuperset(supersetTable, supersetId);
    return result;
}

// Single-valued property id of owner in d as a sequence of at most one element.
template <class X, class Owner>
Sequence<X> makePropertyToSequenceProxy(Owner const* owner, Deviant d, IntrospectiveMethods const* table, unsigned id,
                                        int lowerBound)
{
    auto* object = owner ? static_cast<NSInterface::ClassObjectIntf*>(
                               owner->cast(NSInterface::ClassObjectIntf::classInfo()))
                         : nullptr;
    ImmutableClassObject const self(object, d);
    return Sequence<X>(new GenericPropertyToSequenceProxy(self, table, id, lowerBound), d);
}

// The same with the table of the owner's class.
template <class X, class Owner>
Sequence<X> makePropertyToSequenceProxy(Owner const* owner, Deviant d, unsigned id, int lowerBound)
{
    return makePropertyToSequenceProxy<X>(owner, d, &Owner::sIntrospectiveMethods, id, lowerBound);
}

} // namespace Q5X
