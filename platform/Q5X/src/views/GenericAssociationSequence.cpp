/*
 * Keeps both ends of an association in step: after a change to the inner sequence, the opposite
 * end of each element concerned is changed to match. Adding operations change the inner sequence
 * first, then link, and undo the addition when linking fails. Most removing operations note the
 * elements beforehand, remove them and then unlink those that no longer occur. Reading goes
 * straight to the inner sequence through ForwardingSequence.
 */
#include "Q5X/views/GenericAssociationSequence.h"

#include <memory>
#include <vector>

#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/util/ObjectRefManager.h"

namespace Q5X {

using Generic::IteratorIntf;
using Generic::SmartPtr;
using NSInterface::ClassObjectIntf;

namespace {
constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericAssociationSequence";

// Null for a ref that holds no object; link and unlink then leave the opposite end alone.
ClassObjectIntf* elementOf(Generic::Ref const& r)
{
    ReferenceCountingIntf* counted = r.object();
    return counted ? static_cast<ClassObjectIntf*>(counted->cast(ClassObjectIntf::classInfo())) : nullptr;
}

// The elements from first up to last, taken before a change removes them.
std::vector<Generic::Ref> elementsBetween(Deviant d, IteratorIntf const* first, IteratorIntf const* last)
{
    std::vector<Generic::Ref> out;
    // A clone does the walking, since the caller still needs first in its place for the change
    // itself.
    SmartPtr<IteratorIntf> it(first->generic_clone());
    // The only way out is to meet last, so last must be reachable from first. Equal iterators give
    // an empty result.
    for (; !it->generic_isEqual(last); it->generic_next(d))
        out.push_back(it->generic_current(d));
    return out;
}

// New iterators belong to their caller uncounted: held here only until the
// opposite end is kept, so a failure there does not leak them.
using OwnedIterator = std::unique_ptr<IteratorIntf>;
} // namespace

GenericAssociationSequence::GenericAssociationSequence(Object owner, SmartPtr<Generic::SequenceIntf> inner,
                                                       IntrospectiveMethods const* oppositeTable, unsigned oppositeId,
                                                       bool single)
    : ForwardingSequence(std::move(inner)),
      fOwner(std::move(owner)),
      fOppositeTable(oppositeTable),
      fOppositeId(oppositeId),
      fSingle(single)
{
    if (!fOwner.get())
        raiseAt(kSource, 40, "association view needs an owner");
    // Checks in advance the table functions that link and unlink call untested: three for a single
    // opposite end, one for a sequence. The table is kept by pointer and must outlive the view.
    bool const complete = fOppositeTable && (fSingle ? fOppositeTable->getSingleValued &&
                                                           fOppositeTable->setOnlySingleValued &&
                                                           fOppositeTable->removeOnlySingleValued
                                                     : fOppositeTable->getOnlyMultiValued != nullptr);
    if (!complete)
        raiseAt(kSource, 46, "association view needs the opposite class's table");
}

Generic::Ref GenericAssociationSequence::ownerRef() const
{
    // The ref carries the owner's own deviant, while link and unlink pass the caller's d to the
    // opposite end.
    return Generic::Ref(static_cast<ReferenceCountingIntf*>(fOwner.get()), fOwner.getDeviant(), &objectRefManager);
}

// A duplicate add links again; both kinds of opposite end ignore that.
void GenericAssociationSequence::link(Deviant d, Generic::Ref const& r) const
{
    ClassObjectIntf* element = elementOf(r);
    if (!element)
        return;
    if (fSingle)
        fOppositeTable->setOnlySingleValued(element, d, fOppositeId, fOwner);
    else
        fOppositeTable->getOnlyMultiValued(element, d, fOppositeId, false)->generic_add(d, ownerRef());
}

void GenericAssociationSequence::unlink(Deviant d, Generic::Ref const& r) const
{
    ClassObjectIntf* element = elementOf(r);
    if (!element)
        return;
    if (fSingle) {
        // The element may point to another owner by now, and that link must stay.
        if (fOppositeTable->getSingleValued(element, d, fOppositeId).get() == fOwner.get())
            fOppositeTable->removeOnlySingleValued(element, d, fOppositeId);
    } else {
        fOppositeTable->getOnlyMultiValued(element, d, fOppositeId, false)->generic_removeAll(d, ownerRef());
    }
}

void GenericAssociationSequence::unlinkIfGone(Deviant d, Generic::Ref const& r) const
{
    // An element can occur more than once. In A, B, A, removing position 0 leaves an A, so its
    // opposite end stays; removing that one as well unlinks it.
    if (!r.isNull() && !fInner->generic_contains(d, r))
        unlink(d, r);
}

// An opposite end that refuses the element (one not valid in d) takes it
// out of the inner sequence again when the add put it there, so that both
// ends still agree after the failure.
void GenericAssociationSequence::linkAdded(Deviant d, Generic::Ref const& r, int sizeBefore) const
{
    try {
        link(d, r);
    } catch (...) {
        // The size shows whether the add took effect. If it was 3 and still is, the inner sequence
        // ignored a duplicate, and the entry that was there before must stay.
        if (fInner->generic_size(d) > sizeBefore)
            fInner->generic_removeAll(d, r);
        throw;
    }
}

void GenericAssociationSequence::generic_add(Deviant d, Generic::Ref const& r)
{
    int const before = fInner->generic_size(d);
    fInner->generic_add(d, r);
    linkAdded(d, r, before);
}

void GenericAssociationSequence::generic_addFront(Deviant d, Generic::Ref const& r)
{
    int const before = fInner->generic_size(d);
    fInner->generic_addFront(d, r);
    linkAdded(d, r, before);
}

void GenericAssociationSequence::generic_insertAt(Deviant d, int index, Generic::Ref const& r)
{
    int const before = fInner->generic_size(d);
    fInner->generic_insertAt(d, index, r);
    linkAdded(d, r, before);
}

IteratorIntf* GenericAssociationSequence::generic_insert(Deviant d, IteratorIntf const* it, Generic::Ref const& r)
{
    int const before = fInner->generic_size(d);
    OwnedIterator result(fInner->generic_insert(d, it, r));
    linkAdded(d, r, before);
    return result.release();
}

int GenericAssociationSequence::generic_removeAll(Deviant d, Generic::Ref const& r)
{
    int const removed = fInner->generic_removeAll(d, r);
    // No search for remaining copies is needed after removing all of them. When nothing was
    // removed, the opposite end is not touched.
    if (removed > 0)
        unlink(d, r);
    return removed;
}

void GenericAssociationSequence::generic_removeAt(Deviant d, int index)
{
    // Read before the removal, which moves later elements down: in A, B, C, position 1 holds C
    // once B is gone.
    Generic::Ref const old = fInner->generic_at(d, index);
    fInner->generic_removeAt(d, index);
    unlinkIfGone(d, old);
}

void GenericAssociationSequence::generic_popBack(Deviant d)
{
    // On an empty inner sequence it is this call, not generic_popBack, that meets the empty case
    // first.
    Generic::Ref const old = fInner->generic_back(d);
    fInner->generic_popBack(d);
    unlinkIfGone(d, old);
}

void GenericAssociationSequence::generic_popFront(Deviant d)
{
    Generic::Ref const old = fInner->generic_front(d);
    fInner->generic_popFront(d);
    unlinkIfGone(d, old);
}

IteratorIntf* GenericAssociationSequence::generic_erase(Deviant d, IteratorIntf const* it)
{
    // Read while the iterator still stands on the element; it must not be the end iterator.
    Generic::Ref const old = it->generic_current(d);
    OwnedIterator result(fInner->generic_erase(d, it));
    unlinkIfGone(d, old);
    return result.release();
}

IteratorIntf* GenericAssociationSequence::generic_eraseRange(Deviant d, IteratorIntf const* first,
                                                             IteratorIntf const* last)
{
    std::vector<Generic::Ref> const old = elementsBetween(d, first, last);
    OwnedIterator result(fInner->generic_eraseRange(d, first, last));
    // Tested after the whole range is gone. Erasing the first two of A, B, A unlinks B only. An
    // element that occurs twice in the range is unlinked twice, and the second time finds nothing
    // to undo.
    for (Generic::Ref const& r : old)
        unlinkIfGone(d, r);
    return result.release();
}

// When the new element's opposite end refuses it, the old one goes back to
// its place with its opposite end.
void GenericAssociationSequence::generic_replaceAt(Deviant d, int index, Generic::Ref const& r)
{
    Generic::Ref const old = fInner->generic_at(d, index);
    fInner->generic_replaceAt(d, index, r);
    // Comes before linking r. If r is the same element as old, it is still in the sequence and
    // keeps its link.
    unlinkIfGone(d, old);
    // The inner sequence may not have taken r, and then there is nothing to link.
    if (!fInner->generic_contains(d, r))
        return;
    try {
        link(d, r);
    } catch (...) {
        // Swaps back only if r really sits at index. In A, B, C with D refused at position 1, B
        // returns there.
        if (fInner->generic_at(d, index).value() == r.value()) {
            fInner->generic_replaceAt(d, index, old);
            // Needed because old lost its link above if no other copy was left; if it still has
            // one, linking again changes nothing.
            link(d, old);
        }
        throw;
    }
}

void GenericAssociationSequence::generic_clear(Deviant d)
{
    std::vector<Generic::Ref> old;
    {
        // Both iterators live only in this block, so they are released before the inner sequence
        // is cleared.
        SmartPtr<IteratorIntf> const begin(fInner->generic_begin(d));
        SmartPtr<IteratorIntf> const end(fInner->generic_end(d));
        old = elementsBetween(d, begin.get(), end.get());
    }
    fInner->generic_clear(d);
    for (Generic::Ref const& r : old)
        unlinkIfGone(d, r);
}

} // namespace Q5X
