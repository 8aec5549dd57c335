#include "kernel/containers/sequence/multi_index/MultiIndexImplForRefs.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/random_access_index.hpp>
#include <boost/multi_index_container.hpp>

#include "Q5X/FetchAhead.h"
#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/util/ObjectRefManager.h"

namespace Q5X::MultiIndexImplInternal {

using CooperativeVisitor::internal::ClassInfo;
using Generic::IteratorIntf;
using Generic::Ref;
using NSInterface::ClassObjectIntf;
using Element = ClassObjectIntf*;

namespace bmi = boost::multi_index;

// Position by the random-access index, identity by the ordered unique one.
using Elements = bmi::multi_index_container<Element,
    bmi::indexed_by<bmi::random_access<>, bmi::ordered_unique<bmi::identity<Element>>>>;

// It lives while a storage holds it or an iterator walks it.
struct MultiIndexImplForRefs::Container : Elements {
    Container() = default;
    // The same elements, for one holder.
    Container(Container const& other) : Elements(other) {}
    Container& operator=(Container const&) = delete;

    std::uint32_t holders = 1;
    std::uint32_t iterators = 0;
};

namespace {

using Positions = MultiIndexImplForRefs::Container::nth_index<0>::type;
using Position = Positions::iterator;

constexpr char const* kSource = "q5x/kernel/containers/sequence/multi_index/MultiIndexImplForRefs";
constexpr char const* kNotPositive = "sequence index must be positive";
constexpr char const* kOutOfBounds = "sequence index out of bounds";
constexpr char const* kEmpty = "sequence is empty";
// Iterator misuse reports as the removal by index does, or as the read at an index.
constexpr int kBadIteratorLine = 335;
constexpr int kBadDereferenceLine = 211;

void checkIndex(int index, int size, int negativeLine, int boundsLine)
{
    if (index < 0)
        raiseAt(kSource, negativeLine, kNotPositive);
    if (index >= size)
        raiseAt(kSource, boundsLine, kOutOfBounds);
}

// The element as handed out: seen as the counting interface, in deviant d.
Ref objectRef(Element e, Deviant d) { return Ref(e->cast(ReferenceCountingIntf::classInfo()), d, &objectRefManager); }

using Container = MultiIndexImplForRefs::Container;

void freeUnused(Container* c) noexcept
{
    if (c->holders == 0 && c->iterators == 0)
        delete c;
}

// Calls each(e) on every element of c in order. A holder's counts are taken
// and dropped on every element, which lie all over the heap: each is asked
// for a few elements ahead.
template <class Each>
void forEachElement(Container const& c, Each&& each)
{
    Positions const& all = c.get<0>();
    walkFetchingAhead<4>(
        all.size(), [&](std::size_t i) { fetchObjectHeader(all[i]); }, [&](std::size_t i) { each(all[i]); });
}

// A holder lets go of c: its count on every element goes (an element
// already at count 0 is being torn down by someone else), then c itself
// when nothing else holds or walks it.
void letGo(Container* c) noexcept
{
    if (!c)
        return;
    forEachElement(*c, [](Element e) {
        if (e->numRef() <= 0)
            return;
        try {
            e->decRef();
        } catch (...) {
            // The other elements are still released.
        }
    });
    --c->holders;
    freeUnused(c);
}

} // namespace

class MultiIndexImplForRefs::Iterator final : public IteratorProxy {
public:
    // c is owner's container, held by owner alone.
    Iterator(MultiIndexImplForRefs const* owner, Container* c, Position position)
        : fOwner(owner), fContainer(c), fPosition(position)
    {
        ++c->iterators;
    }
    Iterator(Iterator const& other) : Iterator(other.fOwner, other.fContainer, other.fPosition) {}
    Iterator& operator=(Iterator const&) = delete;
    ~Iterator() override
    {
        --fContainer->iterators;
        freeUnused(fContainer);
    }

    // One of this class's iterators, or null.
    static Iterator const* of(IteratorIntf const* it)
    {
        return it && typeid(*it) == typeid(Iterator) ? static_cast<Iterator const*>(it) : nullptr;
    }

    Ref generic_current(Deviant d) const override
    {
        if (atEnd())
            raiseAt(kSource, kBadDereferenceLine, kOutOfBounds);
        return objectRef(*fPosition, d);
    }
    void generic_next(Deviant) override
    {
        if (atEnd())
            raiseAt(kSource, kBadDereferenceLine, kOutOfBounds);
        ++fPosition;
    }
    void generic_previous(Deviant) override
    {
        if (fPosition == fContainer->get<0>().begin())
            raiseAt(kSource, kBadDereferenceLine, kOutOfBounds);
        --fPosition;
    }
    IteratorIntf* generic_clone() const override { return new Iterator(*this); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        Iterator const* o = of(other);
        return o && o->fOwner == fOwner && o->fContainer == fContainer && o->fPosition == fPosition;
    }

    MultiIndexImplForRefs const* owner() const { return fOwner; }
    Container const* container() const { return fContainer; }
    Position position() const { return fPosition; }

private:
    bool atEnd() const { return fPosition == fContainer->get<0>().end(); }

    MultiIndexImplForRefs const* fOwner;
    Container* fContainer;
    Position fPosition;
};

namespace {

// The position of an iterator of this storage over its container c;
// anything else (another storage's, or one over a container this storage
// has let go of since) raises.
Position ownPosition(MultiIndexImplForRefs const* self, Container const* c, IteratorIntf const* it)
{
    auto const* own = MultiIndexImplForRefs::Iterator::of(it);
    if (!own || own->owner() != self || !c || own->container() != c)
        raiseAt(kSource, kBadIteratorLine, kOutOfBounds);
    return own->position();
}

} // namespace

void MultiIndexImplForRefsHelper::raiseNullObject(std::string const& sequenceName)
{
    raiseTextAt(kSource, 58, "null object while inserting into " + sequenceName);
}

ClassInfo const& MultiIndexImplForRefs::classInfo()
{
    static ClassInfo const info = makeQ5XClassInfo<MultiIndexImplForRefs>();
    return info;
}

// Let go of before an element's release may reach back into this storage.
MultiIndexImplForRefs::~MultiIndexImplForRefs()
{
    Container* const held = fContainer;
    fContainer = nullptr;
    letGo(held);
}

// A copy keeps this storage's counts: they move with it to the new container.
MultiIndexImplForRefs::Container& MultiIndexImplForRefs::own() const
{
    if (!fContainer) {
        fContainer = new Container();
    } else if (fContainer->holders > 1) {
        Container* const copy = new Container(*fContainer);
        --fContainer->holders;
        fContainer = copy;
    }
    return *fContainer;
}

// Without a container the sequence is empty.
int MultiIndexImplForRefs::count() const { return fContainer ? static_cast<int>(fContainer->size()) : 0; }

Element MultiIndexImplForRefs::elementOf(Ref const& r) const
{
    ReferenceCountingIntf const* counted = r.object();
    auto const* object
        = counted ? static_cast<ClassObjectIntf const*>(counted->cast(ClassObjectIntf::classInfo())) : nullptr;
    return fCheck(object);
}

MultiIndexImplForRefs const* MultiIndexImplForRefs::storageOf(SequenceIntf const* other)
{
    return other ? static_cast<MultiIndexImplForRefs const*>(other->cast(classInfo())) : nullptr;
}

void* MultiIndexImplForRefs::castSequenceClass(ClassInfo const& target) const
{
    return target == classInfo() ? const_cast<MultiIndexImplForRefs*>(this) : nullptr;
}

Ref MultiIndexImplForRefs::generic_at(Deviant d, int index) const
{
    checkIndex(index, count(), 210, 211);
    return objectRef(fContainer->get<0>()[index], d);
}

Ref MultiIndexImplForRefs::generic_front(Deviant d) const
{
    if (count() == 0)
        raiseAt(kSource, 220, kEmpty);
    return objectRef(fContainer->get<0>().front(), d);
}

Ref MultiIndexImplForRefs::generic_back(Deviant d) const
{
    if (count() == 0)
        raiseAt(kSource, 229, kEmpty);
    return objectRef(fContainer->get<0>().back(), d);
}

IteratorIntf* MultiIndexImplForRefs::generic_begin(Deviant) const
{
    Container& c = own();
    return new Iterator(this, &c, c.get<0>().begin());
}

IteratorIntf* MultiIndexImplForRefs::generic_end(Deviant) const
{
    Container& c = own();
    return new Iterator(this, &c, c.get<0>().end());
}

// A container held by others too stays theirs: only this storage's counts go.
void MultiIndexImplForRefs::generic_clear(Deviant)
{
    if (!fContainer)
        return;
    if (fContainer->holders > 1) {
        Container* const held = fContainer;
        fContainer = nullptr;
        for (Element e : held->get<0>())
            e->decRef();
        --held->holders;
        return;
    }
    for (Element e : fContainer->get<0>())
        e->decRef();
    fContainer->clear();
}

int MultiIndexImplForRefs::generic_size(Deviant) const { return count(); }

// Asked twice per list of every state copy: the container itself answers,
// with no call through the library's PLT.
bool MultiIndexImplForRefs::generic_empty(Deviant) const { return !fContainer || fContainer->empty(); }

void MultiIndexImplForRefs::generic_insertAt(Deviant, int index, Ref const& r)
{
    // The size itself is a valid position: it appends.
    checkIndex(index, count() + 1, 280, 281);
    Element e = elementOf(r);
    Positions& positions = own().get<0>();
    if (positions.insert(positions.begin() + index, e).second)
        e->incRef();
}

// An iterator's container is this storage's alone (it was taken for
// itself before the iterator was made, and no storage takes up a walked
// container): the iterator-based changes work on it in place.
IteratorIntf* MultiIndexImplForRefs::generic_insert(Deviant, IteratorIntf const* it, Ref const& r)
{
    Position at = ownPosition(this, fContainer, it);
    Element e = elementOf(r);
    auto const inserted = fContainer->get<0>().insert(at, e);
    if (inserted.second)
        e->incRef();
    return new Iterator(this, fContainer, inserted.first);
}

IteratorIntf* MultiIndexImplForRefs::generic_erase(Deviant, IteratorIntf const* it)
{
    Position at = ownPosition(this, fContainer, it);
    Positions& positions = fContainer->get<0>();
    if (at == positions.end())
        raiseAt(kSource, kBadIteratorLine, kOutOfBounds);
    Element e = *at;
    Position next = positions.erase(at);
    e->decRef();
    return new Iterator(this, fContainer, next);
}

IteratorIntf* MultiIndexImplForRefs::generic_eraseRange(Deviant, IteratorIntf const* first, IteratorIntf const* last)
{
    Position from = ownPosition(this, fContainer, first);
    Position to = ownPosition(this, fContainer, last);
    if (to - from < 0)
        raiseAt(kSource, kBadIteratorLine, kOutOfBounds);
    for (Position p = from; p != to; ++p)
        (*p)->decRef();
    return new Iterator(this, fContainer, fContainer->get<0>().erase(from, to));
}

void MultiIndexImplForRefs::generic_removeAt(Deviant, int index)
{
    checkIndex(index, count(), 334, 335);
    Positions& positions = own().get<0>();
    Element e = positions[index];
    positions.erase(positions.begin() + index);
    e->decRef();
}

void MultiIndexImplForRefs::generic_popBack(Deviant)
{
    if (count() == 0)
        raiseAt(kSource, 347, kEmpty);
    Positions& positions = own().get<0>();
    Element e = positions.back();
    positions.pop_back();
    e->decRef();
}

void MultiIndexImplForRefs::generic_popFront(Deviant)
{
    if (count() == 0)
        raiseAt(kSource, 358, kEmpty);
    Positions& positions = own().get<0>();
    Element e = positions.front();
    positions.pop_front();
    e->decRef();
}

void MultiIndexImplForRefs::generic_add(Deviant, Ref const& r)
{
    Element e = elementOf(r);
    if (own().get<0>().push_back(e).second)
        e->incRef();
}

void MultiIndexImplForRefs::generic_addFront(Deviant, Ref const& r)
{
    Element e = elementOf(r);
    if (own().get<0>().push_front(e).second)
        e->incRef();
}

void MultiIndexImplForRefs::generic_replaceAt(Deviant, int index, Ref const& r)
{
    checkIndex(index, count(), 410, 411);
    Element e = elementOf(r);
    Element old = fContainer->get<0>()[index];
    if (e == old)
        return;
    Positions& positions = own().get<0>();
    Position at = positions.begin() + index;
    // The unique index refuses an object that stands elsewhere.
    if (!positions.replace(at, e))
        return;
    e->incRef();
    old->decRef();
}

bool MultiIndexImplForRefs::generic_contains(Deviant, Ref const& r) const
{
    Element e = elementOf(r);
    if (!fContainer)
        return false;
    auto const& identities = fContainer->get<1>();
    return identities.find(e) != identities.end();
}

int MultiIndexImplForRefs::generic_removeAll(Deviant, Ref const& r)
{
    Element e = elementOf(r);
    if (!fContainer)
        return 0;
    auto found = fContainer->get<1>().find(e);
    if (found == fContainer->get<1>().end())
        return 0;
    if (fContainer->holders > 1)
        found = own().get<1>().find(e);
    fContainer->get<1>().erase(found);
    e->decRef();
    return 1;
}

bool MultiIndexImplForRefs::specialized_equal(Deviant, SequenceIntf const* other, Deviant, bool& handled) const
{
    MultiIndexImplForRefs const* o = storageOf(other);
    if (!o)
        return false;
    handled = true;
    if (o == this || fContainer == o->fContainer)
        return true;
    // A missing container is an empty sequence.
    std::size_t const n = fContainer ? fContainer->size() : 0;
    if (n != (o->fContainer ? o->fContainer->size() : 0))
        return false;
    if (n == 0)
        return true;
    Positions const& mine = fContainer->get<0>();
    Positions const& theirs = o->fContainer->get<0>();
    return std::equal(mine.begin(), mine.end(), theirs.begin());
}

void MultiIndexImplForRefs::specialized_assign(Deviant, SequenceIntf const* other, Deviant, bool& handled)
{
    MultiIndexImplForRefs const* o = storageOf(other);
    if (!o)
        return;
    if (o == this || fContainer == o->fContainer) {
        handled = true;
        return;
    }
    // Every element must be of this sequence's element type (a storage with
    // the same check has tested them all); the check raises before anything
    // has changed. An empty source leaves this storage without a container.
    Container* taken = o->fContainer && !o->fContainer->empty() ? o->fContainer : nullptr;
    if (taken && o->fCheck != fCheck) {
        for (Element e : taken->get<0>())
            fCheck(e);
    }
    if (taken && taken->iterators > 0)
        taken = new Container(*taken);
    else if (taken)
        ++taken->holders;
    handled = true;
    // Retain the new elements before the old ones go, so an element in both
    // never reaches count 0 in between.
    if (taken)
        forEachElement(*taken, [](Element e) { e->incRef(); });
    Container* const old = fContainer;
    fContainer = taken;
    if (old) {
        forEachElement(*old, [](Element e) { e->decRef(); });
        --old->holders;
        freeUnused(old);
    }
}

} // namespace Q5X::MultiIndexImplInternal
