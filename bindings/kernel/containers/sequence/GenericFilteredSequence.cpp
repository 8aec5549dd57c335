/*
 * Shows one source sequence through a pair of converters, leaving out the elements for which
 * toView gives null. The view stores no converted elements: iteration, size, index, front and back
 * walk the source anew in the caller's deviant, while contains and removeAll convert their
 * argument back with fromView and let the source search. FilterIterator does the skipping, and its
 * settle keeps it on a shown element or on the end. The functor and two cached source iterators
 * belong to the view and are freed in releaseOwned.
 */
#include "kernel/containers/sequence/GenericFilteredSequence.h"

#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/containers/sequence/ViewTypeName.h"

namespace Q5X::filtered_sequence_internal {

using Generic::IteratorIntf;
using Generic::Ref;
using Generic::SmartPtr;

namespace {

constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericFilteredSequence";

// Never returns, so the overrides that answer an iterator need no return after calling it.
[[noreturn]] void unionTakesNo(int line, char const* operation)
{
    raiseTextAt(kSource, line, std::string("a union view does not support ") + operation);
}

// Walks the source, standing only on elements that convert to non-null;
// the converted element under it is kept until it moves.
class FilterIterator final : public IteratorProxy {
public:
    // Holds a count on each of the two source iterators.
    FilterIterator(GenericFilteredSequence const* view, IteratorIntf* it, IteratorIntf* end, Deviant d)
        : fView(const_cast<GenericFilteredSequence*>(view)), fIt(it), fEnd(end)
    {
        // The source iterator handed in may stand on a hidden element; this moves it on to the
        // first shown one, or to the end.
        settle(d);
    }

    Ref generic_current(Deviant) const override
    {
        // settle leaves fCurrent null only when it reached the end, so null here means there is no
        // element to answer.
        if (fCurrent.isNull())
            raiseAt(kSource, 40, "sequence index out of bounds");
        return fCurrent;
    }
    void generic_next(Deviant d) override
    {
        // On the end the step does nothing, so the source iterator is not driven past its range.
        if (fIt->generic_isEqual(fEnd.get()))
            return;
        fIt->generic_next(d);
        settle(d);
    }
    void generic_previous(Deviant d) override
    {
        SmartPtr<IteratorIntf> const begin(fView->source()->generic_begin(d));
        while (!fIt->generic_isEqual(begin.get())) {
            fIt->generic_previous(d);
            fCurrent = fView->toView(fIt->generic_current(d));
            if (!fCurrent.isNull())
                return;
        }
        // No earlier element is shown, and fIt may now stand on a hidden one at the source's
        // begin. Going forward again finds the first shown element: with source x, a and x hidden,
        // a step back from a tries x and returns to a.
        settle(d);
    }
    IteratorIntf* generic_clone() const override { return new FilterIterator(*this); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        // The cast gives null both for a null other and for an iterator of another type, and
        // either compares unequal.
        auto const* o = dynamic_cast<FilterIterator const*>(other);
        return o && o->fView.get() == fView.get() && fIt->generic_isEqual(o->fIt.get());
    }

private:
    // Both source iterators are cloned because they move in place; the converted element can be
    // shared through its count.
    FilterIterator(FilterIterator const& o)
        : IteratorProxy(o),
          fView(o.fView),
          fIt(o.fIt->generic_clone()),
          fEnd(o.fEnd->generic_clone()),
          fCurrent(o.fCurrent)
    {
    }

    void settle(Deviant d)
    {
        // The end test comes before the conversion, since the end has no element to read.
        for (; !fIt->generic_isEqual(fEnd.get()); fIt->generic_next(d)) {
            fCurrent = fView->toView(fIt->generic_current(d));
            if (!fCurrent.isNull())
                return;
        }
        // Leaves no element behind at the end, which is what makes generic_current raise there.
        fCurrent = Ref();
    }

    // Counts the view, since each step needs its source and its functor.
    SmartPtr<GenericFilteredSequence> fView;
    SmartPtr<IteratorIntf> fIt;
    SmartPtr<IteratorIntf> fEnd;
    Ref fCurrent;
};

} // namespace

// The source's own deviant is kept for filling the iterator cache; the reading methods use the one
// their caller passes.
GenericFilteredSequence::GenericFilteredSequence(SequenceRef const& source, GenericFilter const& filter)
    : fFilter(filter), fDeviant(source.getDeviant())
{
    try {
        // Both converters are required, as toView and fromView call them untested. deleteFunctor
        // may be null; releaseOwned tests for it.
        if (!fFilter.table || !fFilter.table->toView || !fFilter.table->fromView)
            raiseAt(kSource, 94, "filtered view needs a converter table");
        fSource = SmartPtr<Generic::SequenceIntf>(source.operator->());
        update_begin_end_cache(fDeviant);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the functor and
        // any cached iterator are freed here. fSource releases itself as a member.
        releaseOwned();
        throw;
    }
}

GenericFilteredSequence::~GenericFilteredSequence() { releaseOwned(); }

// The cached iterators go before the source they point into.
void GenericFilteredSequence::releaseOwned() noexcept
{
    // The cached iterators are plain pointers without a count taken, so they are deleted outright.
    // Deleting null does nothing, which covers a construction that failed before the cache was
    // filled.
    delete fBegin;
    delete fEnd;
    fBegin = fEnd = nullptr;
    if (fFilter.table && fFilter.table->deleteFunctor && fFilter.functor)
        fFilter.table->deleteFunctor(fFilter.functor);
    // Together with the cleared iterators, this leaves a repeated call nothing to free.
    fFilter.functor = nullptr;
}

void GenericFilteredSequence::update_begin_end_cache(Deviant const& d)
{
    IteratorIntf* const b = fSource->generic_begin(d);
    // A source that answers the very iterator already cached keeps it; deleting it first would
    // leave fBegin dangling. The same holds for fEnd below.
    if (b != fBegin) {
        delete fBegin;
        fBegin = b;
    }
    IteratorIntf* const e = fSource->generic_end(d);
    if (e != fEnd) {
        delete fEnd;
        fEnd = e;
    }
}

IteratorIntf* GenericFilteredSequence::generic_begin(Deviant d) const
{
    // The local handles free the source iterators if a later step throws. On success the new
    // iterator has its own counts and the locals drop theirs.
    SmartPtr<IteratorIntf> it(fSource->generic_begin(d));
    SmartPtr<IteratorIntf> end(fSource->generic_end(d));
    return new FilterIterator(this, it.get(), end.get(), d);
}

IteratorIntf* GenericFilteredSequence::generic_end(Deviant d) const
{
    // Two separate end iterators, because generic_previous moves the first; with a single shared
    // one the end bound would move along with it.
    SmartPtr<IteratorIntf> it(fSource->generic_end(d));
    SmartPtr<IteratorIntf> end(fSource->generic_end(d));
    return new FilterIterator(this, it.get(), end.get(), d);
}

int GenericFilteredSequence::generic_size(Deviant d) const
{
    int n = 0;
    // Walks the whole source and converts each element just to test it, so the cost grows with the
    // source, not with the number shown.
    SmartPtr<IteratorIntf> const it(fSource->generic_begin(d));
    SmartPtr<IteratorIntf> const end(fSource->generic_end(d));
    for (; !it->generic_isEqual(end.get()); it->generic_next(d))
        if (!toView(it->generic_current(d)).isNull())
            ++n;
    return n;
}

bool GenericFilteredSequence::generic_empty(Deviant d) const
{
    SmartPtr<IteratorIntf> const it(fSource->generic_begin(d));
    SmartPtr<IteratorIntf> const end(fSource->generic_end(d));
    // Ends at the first shown element. A source holding only hidden elements makes the view empty.
    for (; !it->generic_isEqual(end.get()); it->generic_next(d))
        if (!toView(it->generic_current(d)).isNull())
            return false;
    return true;
}

Ref GenericFilteredSequence::generic_at(Deviant d, int index) const
{
    if (index < 0)
        raiseAt(kSource, 160, "sequence index must be positive");
    SmartPtr<IteratorIntf> const it(fSource->generic_begin(d));
    SmartPtr<IteratorIntf> const end(fSource->generic_end(d));
    for (; !it->generic_isEqual(end.get()); it->generic_next(d)) {
        Ref shown = toView(it->generic_current(d));
        // The index goes down only on shown elements, as the null test comes first. For source a,
        // x, b with x hidden, index 1 drops to 0 at a, skips x and answers b.
        if (!shown.isNull() && index-- == 0)
            return shown;
    }
    raiseAt(kSource, 168, "sequence index out of bounds");
}

Ref GenericFilteredSequence::generic_front(Deviant d) const
{
    // Uses the view's own iterators, so the leading hidden elements are already skipped. The
    // answer is a counted copy that outlives the iterator.
    SmartPtr<IteratorIntf> const it(generic_begin(d));
    SmartPtr<IteratorIntf> const end(generic_end(d));
    if (it->generic_isEqual(end.get()))
        raiseAt(kSource, 176, "sequence is empty");
    return it->generic_current(d);
}

Ref GenericFilteredSequence::generic_back(Deviant d) const
{
    // Goes forward through the whole source and keeps the latest shown element; last stays null
    // when none is shown.
    Ref last;
    SmartPtr<IteratorIntf> const it(fSource->generic_begin(d));
    SmartPtr<IteratorIntf> const end(fSource->generic_end(d));
    for (; !it->generic_isEqual(end.get()); it->generic_next(d)) {
        Ref shown = toView(it->generic_current(d));
        if (!shown.isNull())
            last = std::move(shown);
    }
    if (last.isNull())
        raiseAt(kSource, 190, "sequence is empty");
    return last;
}

bool GenericFilteredSequence::generic_contains(Deviant d, Ref const& r) const
{
    // The search compares in the source's terms. An element that does not convert back is answered
    // false without asking the source.
    Ref const back = fromView(r);
    return !back.isNull() && fSource->generic_contains(d, back);
}

// An element that does not convert back is not in this part: the source
// never sees it (a storage raises on a null element).
int GenericFilteredSequence::generic_removeAll(Deviant d, Ref const& r)
{
    Ref const back = fromView(r);
    return back.isNull() ? 0 : fSource->generic_removeAll(d, back);
}

// The source is cleared as a whole, without asking the converters about single elements.
void GenericFilteredSequence::generic_clear(Deviant d) { fSource->generic_clear(d); }

std::string GenericFilteredSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return viewSequenceTypeName(immutableSequence, immutableElement);
}

// These overrides raise at once and leave the source untouched.
void GenericFilteredSequence::generic_insertAt(Deviant, int, Ref const&) { unionTakesNo(216, "insertAt"); }
IteratorIntf* GenericFilteredSequence::generic_insert(Deviant, IteratorIntf const*, Ref const&)
{
    unionTakesNo(219, "insert");
}
IteratorIntf* GenericFilteredSequence::generic_erase(Deviant, IteratorIntf const*) { unionTakesNo(221, "erase"); }
IteratorIntf* GenericFilteredSequence::generic_eraseRange(Deviant, IteratorIntf const*, IteratorIntf const*)
{
    unionTakesNo(224, "eraseRange");
}
void GenericFilteredSequence::generic_removeAt(Deviant, int) { unionTakesNo(226, "removeAt"); }
void GenericFilteredSequence::generic_popBack(Deviant) { unionTakesNo(227, "popBack"); }
void GenericFilteredSequence::generic_popFront(Deviant) { unionTakesNo(228, "popFront"); }
void GenericFilteredSequence::generic_add(Deviant, Ref const&) { unionTakesNo(229, "add"); }
void GenericFilteredSequence::generic_addFront(Deviant, Ref const&) { unionTakesNo(230, "addFront"); }
void GenericFilteredSequence::generic_replaceAt(Deviant, int, Ref const&) { unionTakesNo(231, "replaceAt"); }

} // namespace Q5X::filtered_sequence_internal
