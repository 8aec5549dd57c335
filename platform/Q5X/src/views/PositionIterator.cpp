/*
 * Reads through the view at a stored position, so an index out of range shows only when generic_at
 * is called.
 */
#include "PositionIterator.h"

namespace standin {

PositionIterator::PositionIterator(Q5X::Generic::SequenceIntf const* view, int position)
    : fView(const_cast<Q5X::Generic::SequenceIntf*>(view)), fPosition(position)
{
}

Q5X::Generic::Ref PositionIterator::generic_current(Q5X::Deviant d) const { return fView->generic_at(d, fPosition); }

bool PositionIterator::generic_isEqual(Q5X::Generic::IteratorIntf const* other) const
{
    // Null or an iterator of another type casts to null and compares unequal.
    auto const* o = dynamic_cast<PositionIterator const*>(other);
    return o && o->fView.get() == fView.get() && o->fPosition == fPosition;
}

} // namespace standin
