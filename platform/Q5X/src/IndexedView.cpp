/*
 * Builds front, back, iteration and search for an index-addressed sequence out of generic_size and
 * generic_at, so results follow whatever those two return at the time of the call. Iterators store
 * a position and a counted view, not elements. The changing operations defined here all raise
 * through unsupported.
 */
#include "Q5X/standin/IndexedView.h"

#include "Q5X/Asserter.h"
#include "kernel/util/SmartPtr.h"

namespace standin {

using Q5X::Deviant;
using Q5X::Generic::IteratorIntf;
using Q5X::Generic::Ref;

namespace {

constexpr char const* kSource = "q5x/kernel/containers/sequence/IndexedView";

// A position in a view; holds a count on the view.
class IndexIterator final : public IteratorIntf {
public:
    IndexIterator(IndexedView const* view, int position)
        : fView(const_cast<IndexedView*>(view)), fPosition(position)
    {
    }
    void incRef() override { ++fCount; }
    void decRef() override
    {
        // A new iterator starts at count 0: incRef makes it 1, and the matching decRef makes it 0
        // and deletes it. A decRef on an iterator that was never counted gives -1 and deletes it
        // as well.
        if (--fCount <= 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    Ref generic_current(Deviant d) const override { return fView->generic_at(d, fPosition); }
    // Positions are not checked against the size: an end iterator over 3 elements stands at 3, and
    // reading it asks generic_at for index 3.
    void generic_next(Deviant) override { ++fPosition; }
    void generic_previous(Deviant) override { --fPosition; }
    IteratorIntf* generic_clone() const override { return new IndexIterator(fView.get(), fPosition); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        // A null pointer or another kind of iterator fails the dynamic_cast and compares unequal.
        auto const* o = dynamic_cast<IndexIterator const*>(other);
        return o && o->fView.get() == fView.get() && o->fPosition == fPosition;
    }

private:
    Q5X::Generic::SmartPtr<IndexedView> fView;
    int fPosition;
    int fCount = 0;
};

} // namespace

// Must not return: mutators with a result, such as generic_insert, have no return statement.
void IndexedView::unsupported(char const* operation)
{
    Q5X::raiseTextAt(kSource, 60, std::string("sequence view does not support ") + operation);
}

bool IndexedView::sameElement(Ref const& a, Ref const& b)
{
    if (a.value() == b.value())
        return true;
    // The comparator comes from a, never from b; a null value on just one side means unequal.
    return a.equal() && b.value() && a.value() && a.equal()(a.value(), b.value());
}

Ref IndexedView::generic_front(Deviant d) const
{
    if (generic_size(d) == 0)
        Q5X::raiseAt(kSource, 70, "sequence is empty");
    return generic_at(d, 0);
}

Ref IndexedView::generic_back(Deviant d) const
{
    // Read once, so that the emptiness test and the index agree: 3 elements give index 2.
    int const n = generic_size(d);
    if (n == 0)
        Q5X::raiseAt(kSource, 77, "sequence is empty");
    return generic_at(d, n - 1);
}

IteratorIntf* IndexedView::generic_begin(Deviant) const { return new IndexIterator(this, 0); }
IteratorIntf* IndexedView::generic_end(Deviant d) const { return new IndexIterator(this, generic_size(d)); }

bool IndexedView::generic_contains(Deviant d, Ref const& r) const
{
    int const n = generic_size(d);
    for (int i = 0; i < n; ++i)
        if (sameElement(generic_at(d, i), r))
            return true;
    return false;
}

void IndexedView::generic_clear(Deviant) { unsupported("clear"); }
void IndexedView::generic_insertAt(Deviant, int, Ref const&) { unsupported("insertAt"); }
IteratorIntf* IndexedView::generic_insert(Deviant, IteratorIntf const*, Ref const&) { unsupported("insert"); }
IteratorIntf* IndexedView::generic_erase(Deviant, IteratorIntf const*) { unsupported("erase"); }
IteratorIntf* IndexedView::generic_eraseRange(Deviant, IteratorIntf const*, IteratorIntf const*) { unsupported("eraseRange"); }
void IndexedView::generic_removeAt(Deviant, int) { unsupported("removeAt"); }
void IndexedView::generic_popBack(Deviant) { unsupported("popBack"); }
void IndexedView::generic_popFront(Deviant) { unsupported("popFront"); }
void IndexedView::generic_add(Deviant, Ref const&) { unsupported("add"); }
void IndexedView::generic_addFront(Deviant, Ref const&) { unsupported("addFront"); }
void IndexedView::generic_replaceAt(Deviant, int, Ref const&) { unsupported("replaceAt"); }
int IndexedView::generic_removeAll(Deviant, Ref const&) { unsupported("removeAll"); }

} // namespace standin
