/*
 * Joins the filtered views in fParts into one sequence, in list order. Iteration runs through
 * CombinedIterator: enterPart opens a part's source, and settle moves on to the next element that
 * the part's toView accepts, crossing into later parts as needed. Size, index, front, back and
 * content queries ask the parts in turn instead, adding up their counts or stopping at the part
 * that settles the answer. Removal and clearing go to each part and through it to its source,
 * while adding, replacing and erasing by position raise.
 */
#include "kernel/containers/sequence/GenericCombinedSequence.h"

#include <typeinfo>

#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/containers/sequence/ViewTypeName.h"

namespace Q5X::combined_sequence_internal {

using Generic::IteratorIntf;
using Generic::Ref;
using Generic::SmartPtr;

namespace {

constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericCombinedSequence";

// Being noreturn, it lets the overrides below that answer an iterator end without a return
// statement.
[[noreturn]] void unionTakesNo(int line, char const* operation)
{
    raiseTextAt(kSource, line, std::string("a union view does not support ") + operation);
}

// A part index and an iterator of that part's source, standing on an
// element the part shows (converted, and kept until the iterator moves), or
// past the last part (no source iterator): parts that show nothing are
// stepped over. It walks the sources itself, through each part's converter,
// so that a step costs one source step and one conversion, not the calls and
// the four iterators per part of a filtered view's own iterators.
class CombinedIterator final : public IteratorProxy {
public:
    // fView takes a non-const pointer, hence the cast. Its count keeps the view, and with it the
    // parts, alive as long as the iterator.
    CombinedIterator(GenericCombinedSequence const* view, std::size_t part, Deviant d)
        : fView(const_cast<GenericCombinedSequence*>(view)), fPart(part)
    {
        enterPart(d);
        settle(d);
    }

    Ref generic_current(Deviant) const override
    {
        if (!fIt)
            raiseAt(kSource, 35, "sequence index out of bounds");
        return fCurrent;
    }
    void generic_next(Deviant d) override
    {
        if (!fIt)
            return;
        // No end test is needed first: settle leaves fIt either on a shown element or null, so
        // this step cannot pass fEnd.
        fIt->generic_next(d);
        settle(d);
    }
    // To the nearest earlier shown element; before the first one it stays.
    void generic_previous(Deviant d) override
    {
        // The search runs on locals and writes the fields only on a hit, so a failed search leaves
        // the iterator where it was. The clone is needed because it moves; fEnd is never moved and
        // can be shared. From past the last of two parts, fIt is null and p goes from 2 to 1
        // before anything is read.
        std::size_t p = fPart;
        SmartPtr<IteratorIntf> it(fIt ? fIt->generic_clone() : nullptr);
        SmartPtr<IteratorIntf> end(fEnd);
        for (;;) {
            if (it) {
                SmartPtr<IteratorIntf> const begin(source(p)->generic_begin(d));
                while (!it->generic_isEqual(begin.get())) {
                    // Step first, then read: it stands on the element being left or on the
                    // source's end, which has no element.
                    it->generic_previous(d);
                    Ref shown = parts()[p]->toView(it->generic_current(d));
                    if (!shown.isNull()) {
                        fPart = p;
                        fIt = it;
                        fEnd = end;
                        fCurrent = std::move(shown);
                        return;
                    }
                }
            }
            if (p == 0)
                return;
            --p;
            // Two separate end iterators: the first is walked backwards, while the second must
            // stay put as the bound for later forward steps.
            it = SmartPtr<IteratorIntf>(source(p)->generic_end(d));
            end = SmartPtr<IteratorIntf>(source(p)->generic_end(d));
        }
    }
    IteratorIntf* generic_clone() const override { return new CombinedIterator(*this); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        // The class is final: its type alone says what other is.
        if (!other || typeid(*other) != typeid(CombinedIterator))
            return false;
        auto const* o = static_cast<CombinedIterator const*>(other);
        if (o->fView.get() != fView.get() || o->fPart != fPart)
            return false;
        // With the same part index, both sides have a source iterator or neither has. Past the
        // last part there is nothing more to compare.
        return !fIt || fIt->generic_isEqual(o->fIt.get());
    }

private:
    // Source iterators move in place, so a clone needs its own pair; with a shared one, a step of
    // either iterator would move the other.
    CombinedIterator(CombinedIterator const& o)
        : IteratorProxy(o),
          fView(o.fView),
          fPart(o.fPart),
          fIt(o.fIt ? o.fIt->generic_clone() : nullptr),
          fEnd(o.fEnd ? o.fEnd->generic_clone() : nullptr),
          fCurrent(o.fCurrent)
    {
    }

    std::vector<SmartPtr<GenericCombinedSequence::Part>> const& parts() const { return fView->parts(); }
    Generic::SequenceIntf* source(std::size_t p) const { return parts()[p]->source(); }

    void enterPart(Deviant d)
    {
        if (fPart < parts().size()) {
            fIt = SmartPtr<IteratorIntf>(source(fPart)->generic_begin(d));
            fEnd = SmartPtr<IteratorIntf>(source(fPart)->generic_end(d));
        } else {
            // All iterators past the last part get the same index, which generic_isEqual relies
            // on.
            fPart = parts().size();
            fIt = SmartPtr<IteratorIntf>();
            fEnd = SmartPtr<IteratorIntf>();
        }
    }
    // From the source element under fIt on, to the first one its part shows.
    void settle(Deviant d)
    {
        // With parts showing [a], [] and [b], a step from a finds part 0 at its end, runs through
        // part 1 without stopping and returns on b in part 2. After the last part enterPart clears
        // fIt, which ends the loop.
        while (fIt) {
            for (; !fIt->generic_isEqual(fEnd.get()); fIt->generic_next(d)) {
                fCurrent = parts()[fPart]->toView(fIt->generic_current(d));
                if (!fCurrent.isNull())
                    return;
            }
            ++fPart;
            enterPart(d);
        }
        // After a step off the last element fCurrent still holds that element; this releases it.
        fCurrent = Ref();
    }

    SmartPtr<GenericCombinedSequence> fView;
    std::size_t fPart;
    // fIt and fEnd are set together or null together, and both belong to the source of part fPart.
    SmartPtr<IteratorIntf> fIt;
    SmartPtr<IteratorIntf> fEnd;
    Ref fCurrent;
};

} // namespace

IteratorIntf* GenericCombinedSequence::generic_begin(Deviant d) const { return new CombinedIterator(this, 0, d); }
IteratorIntf* GenericCombinedSequence::generic_end(Deviant d) const
{
    // An index equal to the part count makes enterPart open no source, so nothing is converted
    // here.
    return new CombinedIterator(this, fParts.size(), d);
}

int GenericCombinedSequence::generic_size(Deviant d) const
{
    // Nothing is cached: each part walks its source to count what it shows.
    int n = 0;
    for (auto const& part : fParts)
        n += part->generic_size(d);
    return n;
}

bool GenericCombinedSequence::generic_empty(Deviant d) const
{
    // Stops at the first part that shows something; a union without parts is empty.
    for (auto const& part : fParts)
        if (!part->generic_empty(d))
            return false;
    return true;
}

Ref GenericCombinedSequence::generic_at(Deviant d, int index) const
{
    if (index < 0)
        raiseAt(kSource, 133, "sequence index must be positive");
    for (auto const& part : fParts) {
        // Turns the index into one relative to the next part. With parts of size 2 and 3, index 3
        // fails 3 < 2, becomes 1, and is answered by the second part at 1.
        int const n = part->generic_size(d);
        if (index < n)
            return part->generic_at(d, index);
        index -= n;
    }
    raiseAt(kSource, 140, "sequence index out of bounds");
}

Ref GenericCombinedSequence::generic_front(Deviant d) const
{
    for (auto const& part : fParts)
        if (!part->generic_empty(d))
            return part->generic_front(d);
    raiseAt(kSource, 148, "sequence is empty");
}

Ref GenericCombinedSequence::generic_back(Deviant d) const
{
    // Searches from the last part backwards. A part whose source has elements but shows none
    // counts as empty and is passed over.
    for (auto it = fParts.rbegin(); it != fParts.rend(); ++it)
        if (!(*it)->generic_empty(d))
            return (*it)->generic_back(d);
    raiseAt(kSource, 156, "sequence is empty");
}

bool GenericCombinedSequence::generic_contains(Deviant d, Ref const& r) const
{
    // An element that a part cannot convert back counts as absent from that part, not as an error.
    for (auto const& part : fParts)
        if (part->generic_contains(d, r))
            return true;
    return false;
}

int GenericCombinedSequence::generic_removeAll(Deviant d, Ref const& r)
{
    int removed = 0;
    for (auto const& part : fParts)
        removed += part->generic_removeAll(d, r);
    return removed;
}

void GenericCombinedSequence::generic_clear(Deviant d)
{
    for (auto const& part : fParts)
        part->generic_clear(d);
}

std::string GenericCombinedSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return viewSequenceTypeName(immutableSequence, immutableElement);
}

// The refusals raise without looking at their arguments, so a bad index or a null iterator gives
// the same error as a good one.
void GenericCombinedSequence::generic_insertAt(Deviant, int, Ref const&) { unionTakesNo(186, "insertAt"); }
IteratorIntf* GenericCombinedSequence::generic_insert(Deviant, IteratorIntf const*, Ref const&)
{
    unionTakesNo(189, "insert");
}
IteratorIntf* GenericCombinedSequence::generic_erase(Deviant, IteratorIntf const*) { unionTakesNo(191, "erase"); }
IteratorIntf* GenericCombinedSequence::generic_eraseRange(Deviant, IteratorIntf const*, IteratorIntf const*)
{
    unionTakesNo(194, "eraseRange");
}
void GenericCombinedSequence::generic_removeAt(Deviant, int) { unionTakesNo(196, "removeAt"); }
void GenericCombinedSequence::generic_popBack(Deviant) { unionTakesNo(197, "popBack"); }
void GenericCombinedSequence::generic_popFront(Deviant) { unionTakesNo(198, "popFront"); }
void GenericCombinedSequence::generic_add(Deviant, Ref const&) { unionTakesNo(199, "add"); }
void GenericCombinedSequence::generic_addFront(Deviant, Ref const&) { unionTakesNo(200, "addFront"); }
void GenericCombinedSequence::generic_replaceAt(Deviant, int, Ref const&) { unionTakesNo(201, "replaceAt"); }

} // namespace Q5X::combined_sequence_internal
