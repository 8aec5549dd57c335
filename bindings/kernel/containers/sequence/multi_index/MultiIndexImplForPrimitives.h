/*
 * Keeps plain values in one multi-index container and serves them through the untyped sequence
 * interface. Values come in as Refs that valueOf turns into a P, and go out through
 * makePrimitiveRef. The positions index carries order and access by number, while index 1 answers
 * lookups and removals by value. Index, iterator and value checks run before the container is
 * touched, so a failed check leaves the sequence as it was. Iterators pair a position with the
 * storage that made them, and ownPosition accepts them back only in that storage.
 */
#pragma once
// Storage of primitive values (tool infos, integers): copies of the values in
// insertion order with indexed access; nothing is counted or tested. A tool
// info is held at most once; integers keep every repeat (a checksum is stored
// exactly as given). Copy and comparison with other sequences are the
// runtime's element-wise versions.
#include <string>
#include <typeinfo>

#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/random_access_index.hpp>
#include <boost/multi_index_container.hpp>

#include "Q5X/Asserter.h"
#include "Q5X/Generic/SequenceIntf.h"
#include "Q5X/Values.h"
#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace Q5X::MultiIndexImplInternal {

namespace bmi = boost::multi_index;

// Orders integers by value(); two integers are the same to a lookup when neither is less than the
// other.
struct IntegerLess {
    bool operator()(Integer const& a, Integer const& b) const { return a.value() < b.value(); }
};

// Per value type: the indices (positions first, then ordered by value; tool
// infos add the unique one) and the short name.
template <class P>
struct PrimitiveSequenceTraits;

// The unique index makes insert, push and replace refuse a tool info equal to one already held.
// Index 1 has the same place and kind for both value types, so the lookups below need no case per
// type.
template <>
struct PrimitiveSequenceTraits<ExternalToolInfo> {
    using Indices = bmi::indexed_by<bmi::random_access<>, bmi::ordered_non_unique<bmi::identity<ExternalToolInfo>>,
        bmi::ordered_unique<bmi::identity<ExternalToolInfo>>>;
    static constexpr char const* shortName = "ExternalToolInfo";
};

// Without a unique index equal integers stand side by side: adding 3, 5, 3 gives a sequence of
// size 3.
template <>
struct PrimitiveSequenceTraits<Integer> {
    using Indices = bmi::indexed_by<bmi::random_access<>, bmi::ordered_non_unique<bmi::identity<Integer>, IntegerLess>>;
    static constexpr char const* shortName = "Integer";
};

namespace primitive_storage {
constexpr char const* kSource = "q5x/kernel/containers/sequence/multi_index/MultiIndexImplForPrimitives";
constexpr char const* kNotPositive = "sequence index must be positive";
constexpr char const* kOutOfBounds = "sequence index out of bounds";
constexpr char const* kEmpty = "sequence is empty";
// Iterator misuse reports as the removal by index does, or as the read at an index.
constexpr int kBadIteratorLine = 352;
constexpr int kBadDereferenceLine = 252;
constexpr int kNullValueLine = 58;

// Accepts 0 to size - 1. The two line numbers let a report tell which operation failed and on
// which side of the range.
inline void checkIndex(int index, int size, int negativeLine, int boundsLine)
{
    if (index < 0)
        raiseAt(kSource, negativeLine, kNotPositive);
    if (index >= size)
        raiseAt(kSource, boundsLine, kOutOfBounds);
}
} // namespace primitive_storage

template <class P>
class MultiIndexImplForPrimitives : public Generic::SequenceIntf {
    using Container = bmi::multi_index_container<P, typename PrimitiveSequenceTraits<P>::Indices>;
    using Positions = typename Container::template nth_index<0>::type;
    using Position = typename Positions::iterator;

public:
    class Iterator;

    MultiIndexImplForPrimitives() = default;
    // Owned by its holder: never copied (a copy assigns element-wise).
    MultiIndexImplForPrimitives(MultiIndexImplForPrimitives const&) = delete;
    MultiIndexImplForPrimitives& operator=(MultiIndexImplForPrimitives const&) = delete;

    Generic::Ref generic_at(Deviant, int index) const override
    {
        // The container's own operator[] does not check its argument, so the range must be tested
        // first.
        primitive_storage::checkIndex(index, size(), 251, 252);
        return makePrimitiveRef(positions()[index]);
    }
    Generic::Ref generic_front(Deviant) const override
    {
        // front() on an empty container is undefined, so emptiness is reported first; back and the
        // pops do the same.
        if (fValues.empty())
            raiseAt(primitive_storage::kSource, 261, primitive_storage::kEmpty);
        return makePrimitiveRef(positions().front());
    }
    Generic::Ref generic_back(Deviant) const override
    {
        if (fValues.empty())
            raiseAt(primitive_storage::kSource, 270, primitive_storage::kEmpty);
        return makePrimitiveRef(positions().back());
    }
    // The caller owns the new iterator. In Boost containers of this kind iterator and
    // const_iterator are one type, so a const method can hand out a position that later serves for
    // changes.
    Generic::IteratorIntf* generic_begin(Deviant) const override { return new Iterator(this, positions().begin()); }
    Generic::IteratorIntf* generic_end(Deviant) const override { return new Iterator(this, positions().end()); }
    void generic_clear(Deviant) override { fValues.clear(); }
    int generic_size(Deviant) const override { return static_cast<int>(fValues.size()); }
    bool generic_empty(Deviant) const override { return fValues.empty(); }

    void generic_insertAt(Deviant, int index, Generic::Ref const& r) override
    {
        // The size itself is a valid position: it appends.
        primitive_storage::checkIndex(index, size() + 1, 314, 315);
        P const& value = valueOf(r);
        positions().insert(positions().begin() + index, value);
    }
    // Inserts before the given position; the end iterator appends. If a tool info is refused, the
    // answered iterator stands on the element already held that blocked it.
    Generic::IteratorIntf* generic_insert(Deviant, Generic::IteratorIntf const* it, Generic::Ref const& r) override
    {
        Position at = ownPosition(it);
        P const& value = valueOf(r);
        return new Iterator(this, positions().insert(at, value).first);
    }
    // Answers an iterator on the element after the erased one, or the end. The iterator passed in
    // then names a removed element and must not be used again; iterators on other elements stay
    // valid.
    Generic::IteratorIntf* generic_erase(Deviant, Generic::IteratorIntf const* it) override
    {
        Position at = ownPosition(it);
        if (at == positions().end())
            raiseAt(primitive_storage::kSource, primitive_storage::kBadIteratorLine, primitive_storage::kOutOfBounds);
        return new Iterator(this, positions().erase(at));
    }
    Generic::IteratorIntf* generic_eraseRange(
        Deviant, Generic::IteratorIntf const* first, Generic::IteratorIntf const* last) override
    {
        Position from = ownPosition(first);
        Position to = ownPosition(last);
        // The distance is negative when first stands after last. Equal positions are a valid empty
        // range; positions 1 and 3 remove the elements at 1 and 2.
        if (to - from < 0)
            raiseAt(primitive_storage::kSource, primitive_storage::kBadIteratorLine, primitive_storage::kOutOfBounds);
        return new Iterator(this, positions().erase(from, to));
    }
    void generic_removeAt(Deviant, int index) override
    {
        primitive_storage::checkIndex(index, size(), 351, 352);
        positions().erase(positions().begin() + index);
    }
    void generic_popBack(Deviant) override
    {
        if (fValues.empty())
            raiseAt(primitive_storage::kSource, 362, primitive_storage::kEmpty);
        positions().pop_back();
    }
    void generic_popFront(Deviant) override
    {
        if (fValues.empty())
            raiseAt(primitive_storage::kSource, 371, primitive_storage::kEmpty);
        positions().pop_front();
    }
    // A refused tool info is dropped silently: the result of the push is not looked at, and the
    // sequence keeps its size and order.
    void generic_add(Deviant, Generic::Ref const& r) override { positions().push_back(valueOf(r)); }
    void generic_addFront(Deviant, Generic::Ref const& r) override { positions().push_front(valueOf(r)); }
    void generic_replaceAt(Deviant, int index, Generic::Ref const& r) override
    {
        primitive_storage::checkIndex(index, size(), 412, 413);
        // Elements cannot be written in place because the value indices sort by them; replace
        // swaps the value and updates those indices together.
        P const& value = valueOf(r);
        // A tool info held elsewhere is refused and nothing changes.
        positions().replace(positions().begin() + index, value);
    }
    bool generic_contains(Deviant, Generic::Ref const& r) const override
    {
        // Searches the ordered index in logarithmic time instead of walking the positions. A Ref
        // without a value raises here rather than answering false.
        auto const& byValue = fValues.template get<1>();
        return byValue.find(valueOf(r)) != byValue.end();
    }
    std::string generic_typeName(bool immutableSequence, bool) const override
    {
        // Only the sequence's own immutability shows in the name: an immutable one of integers is
        // Q5X.ImmutableSequenceOfInteger.
        std::string name(immutableSequence ? "Q5X.ImmutableSequenceOf" : "Q5X.SequenceOf");
        return name += PrimitiveSequenceTraits<P>::shortName;
    }
    // Every occurrence goes.
    int generic_removeAll(Deviant, Generic::Ref const& r) override
    {
        // Answers how many went: removing 3 from 3, 5, 3 leaves 5 and answers 2; an absent value
        // answers 0.
        return static_cast<int>(fValues.template get<1>().erase(valueOf(r)));
    }

private:
    int size() const { return static_cast<int>(fValues.size()); }
    Positions& positions() { return fValues.template get<0>(); }
    Positions const& positions() const { return fValues.template get<0>(); }

    // The value a Ref designates; a Ref without one raises.
    P const& valueOf(Generic::Ref const& r) const
    {
        if (!r.value())
            raiseTextAt(primitive_storage::kSource, primitive_storage::kNullValueLine,
                "null value while inserting into " + generic_typeName(false, false));
        // The pointer is taken as a P without a type test, so callers must pass a Ref that
        // designates a P.
        return *static_cast<P const*>(r.value());
    }

    // The position of an iterator of this storage; anything else raises.
    Position ownPosition(Generic::IteratorIntf const* it) const
    {
        Iterator const* own = Iterator::of(it);
        if (!own || own->fOwner != this)
            raiseAt(primitive_storage::kSource, primitive_storage::kBadIteratorLine, primitive_storage::kOutOfBounds);
        return own->fPosition;
    }

    Container fValues;
};

template <class P>
class MultiIndexImplForPrimitives<P>::Iterator final : public IteratorProxy {
public:
    Iterator(MultiIndexImplForPrimitives const* owner, Position position) : fOwner(owner), fPosition(position) {}

    // One of this class's iterators, or null.
    static Iterator const* of(Generic::IteratorIntf const* it)
    {
        // The exact type is compared, so an iterator over the other value type gives null; the
        // null test comes first because typeid of a dereferenced null pointer throws.
        return it && typeid(*it) == typeid(Iterator) ? static_cast<Iterator const*>(it) : nullptr;
    }

    Generic::Ref generic_current(Deviant) const override
    {
        if (fPosition == fOwner->positions().end())
            raiseAt(
                primitive_storage::kSource, primitive_storage::kBadDereferenceLine, primitive_storage::kOutOfBounds);
        return makePrimitiveRef(*fPosition);
    }
    void generic_next(Deviant) override
    {
        // Stepping from the last element to the end is allowed; a further step raises.
        if (fPosition == fOwner->positions().end())
            raiseAt(
                primitive_storage::kSource, primitive_storage::kBadDereferenceLine, primitive_storage::kOutOfBounds);
        ++fPosition;
    }
    void generic_previous(Deviant) override
    {
        // From the end this reaches the last element; in an empty sequence begin and end coincide,
        // so it raises.
        if (fPosition == fOwner->positions().begin())
            raiseAt(
                primitive_storage::kSource, primitive_storage::kBadDereferenceLine, primitive_storage::kOutOfBounds);
        --fPosition;
    }
    Generic::IteratorIntf* generic_clone() const override { return new Iterator(*this); }
    bool generic_isEqual(Generic::IteratorIntf const* other) const override
    {
        Iterator const* o = of(other);
        // Owners are compared before positions, so positions from different containers are never
        // compared.
        return o && o->fOwner == fOwner && o->fPosition == fPosition;
    }

private:
    // ownPosition reads fOwner and fPosition; an enclosing class has no access of its own to a
    // nested class's private members.
    friend class MultiIndexImplForPrimitives;

    // Not counted: the storage must outlive its iterators.
    MultiIndexImplForPrimitives const* fOwner;
    Position fPosition;
};

} // namespace Q5X::MultiIndexImplInternal
