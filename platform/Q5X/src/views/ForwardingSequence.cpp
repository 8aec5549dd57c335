/*
 * Passes each sequence operation on to an inner sequence with the same arguments, so that a
 * derived view overrides only what it wants to change. The inner sequence knows nothing of the
 * wrapper: when one of its operations uses another, it does not reach an override here. A view
 * that must notice every removal therefore has to override each removing operation.
 */
#include "Q5X/views/ForwardingSequence.h"

#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {

using Generic::IteratorIntf;

ForwardingSequence::ForwardingSequence(Generic::SmartPtr<Generic::SequenceIntf> inner) : fInner(std::move(inner))
{
    // Tests the member, since the parameter has been moved from. With null refused here, the
    // functions below use fInner without a test.
    if (!fInner)
        raiseAt("q5x/kernel/containers/sequence/SequenceRef", 108, kNullSequenceMessage);
}

Generic::Ref ForwardingSequence::generic_at(Deviant d, int index) const { return fInner->generic_at(d, index); }
Generic::Ref ForwardingSequence::generic_front(Deviant d) const { return fInner->generic_front(d); }
Generic::Ref ForwardingSequence::generic_back(Deviant d) const { return fInner->generic_back(d); }
// The iterator is the inner sequence's own, as is the one from generic_end, so both can go back
// into generic_insert or generic_erase unchanged.
IteratorIntf* ForwardingSequence::generic_begin(Deviant d) const { return fInner->generic_begin(d); }
IteratorIntf* ForwardingSequence::generic_end(Deviant d) const { return fInner->generic_end(d); }
void ForwardingSequence::generic_clear(Deviant d) { fInner->generic_clear(d); }
int ForwardingSequence::generic_size(Deviant d) const { return fInner->generic_size(d); }
// Answered by the inner sequence, not from this object's generic_size; a view that overrides one
// may have to override the other.
bool ForwardingSequence::generic_empty(Deviant d) const { return fInner->generic_empty(d); }
void ForwardingSequence::generic_insertAt(Deviant d, int index, Generic::Ref const& r)
{
    fInner->generic_insertAt(d, index, r);
}
IteratorIntf* ForwardingSequence::generic_insert(Deviant d, IteratorIntf const* it, Generic::Ref const& r)
{
    return fInner->generic_insert(d, it, r);
}
IteratorIntf* ForwardingSequence::generic_erase(Deviant d, IteratorIntf const* it)
{
    return fInner->generic_erase(d, it);
}
IteratorIntf* ForwardingSequence::generic_eraseRange(Deviant d, IteratorIntf const* first, IteratorIntf const* last)
{
    return fInner->generic_eraseRange(d, first, last);
}
void ForwardingSequence::generic_removeAt(Deviant d, int index) { fInner->generic_removeAt(d, index); }
void ForwardingSequence::generic_popBack(Deviant d) { fInner->generic_popBack(d); }
void ForwardingSequence::generic_popFront(Deviant d) { fInner->generic_popFront(d); }
void ForwardingSequence::generic_add(Deviant d, Generic::Ref const& r) { fInner->generic_add(d, r); }
void ForwardingSequence::generic_addFront(Deviant d, Generic::Ref const& r) { fInner->generic_addFront(d, r); }
void ForwardingSequence::generic_replaceAt(Deviant d, int index, Generic::Ref const& r)
{
    fInner->generic_replaceAt(d, index, r);
}
bool ForwardingSequence::generic_contains(Deviant d, Generic::Ref const& r) const
{
    return fInner->generic_contains(d, r);
}
// The name is that of the inner sequence, so the wrapper does not show in it.
std::string ForwardingSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return fInner->generic_typeName(immutableSequence, immutableElement);
}
// The count comes from the inner sequence; GenericAssociationSequence uses it to tell whether
// anything was removed.
int ForwardingSequence::generic_removeAll(Deviant d, Generic::Ref const& r) { return fInner->generic_removeAll(d, r); }

} // namespace Q5X
