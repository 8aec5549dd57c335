/*
 * Works out front, back, iteration and search from generic_size and generic_at, so that a computed
 * view needs no stored elements. Each of these calls asks for the size or element afresh.
 * Operations that would change the sequence are refused by name through viewDoesNotSupport.
 */
#include "Q5X/views/ComputedSequence.h"

#include "PositionIterator.h"
#include "ViewFailures.h"
#include "kernel/containers/sequence/ViewTypeName.h"

namespace Q5X {

using Generic::IteratorIntf;
using standin::viewDoesNotSupport;

namespace {
constexpr char const* kSource = "q5x/kernel/containers/sequence/ComputedSequence";
}

bool ComputedSequence::sameElement(Generic::Ref const& a, Generic::Ref const& b)
{
    // Identical values match without a call to equal, two nulls included.
    if (a.value() == b.value())
        return true;
    // Only the equal function of a is used; generic_contains passes the sequence's element as a,
    // so that element decides how to compare. A null on just one side never matches.
    return a.equal() && a.value() && b.value() && a.equal()(a.value(), b.value());
}

Generic::Ref ComputedSequence::generic_front(Deviant d) const
{
    if (generic_size(d) == 0)
        raiseAt(kSource, 25, "sequence is empty");
    return generic_at(d, 0);
}

Generic::Ref ComputedSequence::generic_back(Deviant d) const
{
    // Read once, so that the check and the position agree: size 3 gives position 2.
    int const n = generic_size(d);
    if (n == 0)
        raiseAt(kSource, 32, "sequence is empty");
    return generic_at(d, n - 1);
}

IteratorIntf* ComputedSequence::generic_begin(Deviant) const { return new standin::PositionIterator(this, 0); }
IteratorIntf* ComputedSequence::generic_end(Deviant d) const
{
    // One past the last element, by the size at this call: position 3 for size 3.
    return new standin::PositionIterator(this, generic_size(d));
}

bool ComputedSequence::generic_contains(Deviant d, Generic::Ref const& r) const
{
    // A linear search with up to n calls of generic_at, each of which may compute its element.
    int const n = generic_size(d);
    for (int i = 0; i < n; ++i)
        if (sameElement(generic_at(d, i), r))
            return true;
    return false;
}

std::string ComputedSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return viewSequenceTypeName(immutableSequence, immutableElement);
}

// The refusals do not look at their arguments or the size, so clearing an empty view fails too.
void ComputedSequence::generic_clear(Deviant) { viewDoesNotSupport(kSource, 60, "clear"); }
void ComputedSequence::generic_insertAt(Deviant, int, Generic::Ref const&)
{
    viewDoesNotSupport(kSource, 61, "insertAt");
}
IteratorIntf* ComputedSequence::generic_insert(Deviant, IteratorIntf const*, Generic::Ref const&)
{
    // Does not return, which is why the functions with a result have no return statement.
    viewDoesNotSupport(kSource, 64, "insert");
}
IteratorIntf* ComputedSequence::generic_erase(Deviant, IteratorIntf const*)
{
    viewDoesNotSupport(kSource, 66, "erase");
}
IteratorIntf* ComputedSequence::generic_eraseRange(Deviant, IteratorIntf const*, IteratorIntf const*)
{
    viewDoesNotSupport(kSource, 69, "eraseRange");
}
void ComputedSequence::generic_removeAt(Deviant, int) { viewDoesNotSupport(kSource, 71, "removeAt"); }
void ComputedSequence::generic_popBack(Deviant) { viewDoesNotSupport(kSource, 72, "popBack"); }
void ComputedSequence::generic_popFront(Deviant) { viewDoesNotSupport(kSource, 73, "popFront"); }
void ComputedSequence::generic_add(Deviant, Generic::Ref const&) { viewDoesNotSupport(kSource, 74, "add"); }
void ComputedSequence::generic_addFront(Deviant, Generic::Ref const&) { viewDoesNotSupport(kSource, 75, "addFront"); }
void ComputedSequence::generic_replaceAt(Deviant, int, Generic::Ref const&)
{
    viewDoesNotSupport(kSource, 76, "replaceAt");
}
int ComputedSequence::generic_removeAll(Deviant, Generic::Ref const&) { viewDoesNotSupport(kSource, 77, "removeAll"); }

} // namespace Q5X
