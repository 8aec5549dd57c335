#include "ObjectRegistry.h"

#include <algorithm>

namespace standin {

namespace {
// Ids up to this far past the entries stay in the dense vector.
constexpr std::size_t kDenseSlack = 1024;
// Compaction waits for at least this many tombstones.
constexpr std::size_t kCompactAfter = 1024;

// Grows by half, not by doubling: the registry is part of every object's
// memory, and a doubled vector holds up to twice the room it needs.
template <class T>
void roomForOneMore(std::vector<T>& v)
{
    if (v.size() == v.capacity())
        v.reserve(v.size() + v.size() / 2 + 16);
}
} // namespace

std::uint32_t ObjectRegistry::find(Object const* object) const
{
    // The newest entry first: each step of a creation after the join asks
    // for it, and this answers without calling the object.
    if (!fEntries.empty() && objectOf(fEntries.back()) == object)
        return static_cast<std::uint32_t>(fEntries.size() - 1);
    if (std::uint32_t const* slot = slotOf(object)) {
        std::uint32_t const i = *slot;
        if (i < fEntries.size() && objectOf(fEntries[i]) == object)
            return i;
    }
    std::uint32_t const* at = fUnslotted.find(object);
    return at ? *at : kNone;
}

// Notes i where the object's entry here is noted: an entry that moves keeps
// its way; a new one takes the slot when no registry holds it. A slot that
// another registry holds may name i too, which is this entry's own index
// just taken, not a sign that the slot is this registry's.
void ObjectRegistry::place(Object* object, std::uint32_t i)
{
    if (std::uint32_t* at = fUnslotted.find(object)) {
        *at = i;
        return;
    }
    std::uint32_t* slot = slotOf(object);
    if (slot && (*slot == kNone || (*slot != i && *slot < fEntries.size() && objectOf(fEntries[*slot]) == object)))
        *slot = i;
    else
        fUnslotted.assign(object, i);
}

// The slot is this registry's for an object with an entry here unless the
// entry is noted among the unslotted ones.
bool ObjectRegistry::holdsSlotOf(Object const* object) const
{
    return fUnslotted.empty() || !fUnslotted.find(object);
}

// Room for both first, so that nothing fails once the entry is in.
std::uint32_t ObjectRegistry::append(Object* object, std::uintptr_t flags)
{
    auto const i = static_cast<std::uint32_t>(fEntries.size());
    roomForOneMore(fEntries);
    if (!fIdsByPosition)
        roomForOneMore(fIds);
    fEntries.push_back(reinterpret_cast<std::uintptr_t>(object) | flags);
    if (!fIdsByPosition)
        fIds.push_back(0);
    return i;
}

void ObjectRegistry::popEntry() noexcept
{
    fEntries.pop_back();
    if (!fIdsByPosition)
        fIds.pop_back();
}

std::uint32_t ObjectRegistry::add(Object* object, std::uintptr_t flags)
{
    std::uint32_t const i = append(object, flags);
    try {
        place(object, i);
    } catch (...) {
        popEntry();
        throw;
    }
    return i;
}

void ObjectRegistry::joinElsewhere(Object* object)
{
    // A new object that the inline case did not take (the entries need
    // room, or ids are stored): its free slot takes the new entry.
    std::uint32_t* slot = slotOf(object);
    if (slot && *slot == kNone && fUnslotted.empty()) {
        *slot = append(object, kMember);
        return;
    }
    std::uint32_t const i = find(object);
    if (i == kNone)
        add(object, kMember);
    else
        fEntries[i] |= kMember;
}

void ObjectRegistry::leave(Object* object) noexcept
{
    std::uint32_t const i = find(object);
    if (i != kNone)
        clearFlags(i, kMember | kHasId);
}

bool ObjectRegistry::listElsewhere(Object* object)
{
    std::uint32_t const i = find(object);
    if (i == kNone) {
        add(object, kListed);
        return true;
    }
    std::uintptr_t const e = fEntries[i];
    if (e & kListed)
        return false;
    if (i + 1 == fEntries.size()) {
        fEntries[i] |= kListed;
        return true;
    }
    // Joined earlier, listed now: the entry moves to the end, and its id
    // leaves its position.
    if ((e & kHasId) && fIdsByPosition)
        storeIds();
    std::uint32_t const moved = add(object, (e & kFlags) | kListed);
    if (!fIdsByPosition) {
        fIds[moved] = fIds[i];
        if (e & kHasId)
            mapId(fIds[i], moved);
    }
    fEntries[i] = 0;
    ++fTombstones;
    return true;
}

bool ObjectRegistry::unlist(Object const* object) noexcept
{
    std::uint32_t const i = find(object);
    if (i == kNone || !(fEntries[i] & kListed))
        return false;
    clearFlags(i, kListed);
    return true;
}

void ObjectRegistry::clearFlags(std::uint32_t i, std::uintptr_t flags) noexcept
{
    std::uintptr_t const e = fEntries[i];
    if (flags & e & kHasId)
        dropId(i);
    std::uintptr_t const left = e & ~flags;
    if (left & kFlags) {
        fEntries[i] = left;
        return;
    }
    Object* object = objectOf(e);
    if (!holdsSlotOf(object))
        fUnslotted.erase(object);
    else if (std::uint32_t* slot = slotOf(object))
        *slot = kNone;
    if (i + 1 == fEntries.size()) {
        popEntry();
        // Tombstones left at the end go with it.
        while (!fEntries.empty() && fEntries.back() == 0) {
            popEntry();
            --fTombstones;
        }
        if (fEntries.empty())
            releaseMemory();
        return;
    }
    fEntries[i] = 0;
    if (++fTombstones >= kCompactAfter && fTombstones * 2 > fEntries.size())
        compact();
}

void ObjectRegistry::dropId(std::uint32_t i) noexcept
{
    if (!fIdsByPosition)
        unmapId(fIds[i]);
    fEntries[i] &= ~kHasId;
}

void ObjectRegistry::storeIds()
{
    try {
        fIds.reserve(fEntries.capacity());
        fIds.assign(fEntries.size(), 0);
        for (std::size_t i = 0; i < fEntries.size(); ++i) {
            if (fEntries[i] & kHasId) {
                fIds[i] = idOf(static_cast<std::uint32_t>(i));
                mapId(fIds[i], static_cast<std::uint32_t>(i));
            }
        }
    } catch (...) {
        std::vector<std::int32_t>().swap(fIds);
        std::vector<std::uint32_t>().swap(fDense);
        fSparse = Q5X::PointerMap<std::uint32_t>();
        throw;
    }
    fIdsByPosition = false;
}

bool ObjectRegistry::dense(std::int32_t id) const
{
    std::size_t const reach = 2 * std::max(fEntries.size(), fDense.size()) + kDenseSlack;
    return id >= 0 && static_cast<std::size_t>(id) < reach;
}

void ObjectRegistry::mapId(std::int32_t id, std::uint32_t i)
{
    if (id >= 0 && static_cast<std::size_t>(id) < fDense.size() && fDense[static_cast<std::size_t>(id)] != 0) {
        fDense[static_cast<std::size_t>(id)] = i + 1;
        return;
    }
    if (std::uint32_t* at = fSparse.find(sparseKey(id))) {
        *at = i;
        return;
    }
    if (dense(id)) {
        auto const at = static_cast<std::size_t>(id);
        if (at == fDense.size()) {
            roomForOneMore(fDense);
            fDense.push_back(i + 1); // the usual case: the next fresh id
        }
        else if (at > fDense.size())
            fDense.resize(at + 1, 0);
        fDense[at] = i + 1;
    } else {
        fSparse.assign(sparseKey(id), i);
    }
}

void ObjectRegistry::unmapId(std::int32_t id) noexcept
{
    if (id >= 0 && static_cast<std::size_t>(id) < fDense.size() && fDense[static_cast<std::size_t>(id)] != 0) {
        fDense[static_cast<std::size_t>(id)] = 0;
        return;
    }
    fSparse.erase(sparseKey(id));
}

void ObjectRegistry::registerIdElsewhere(Object* object, std::int32_t id)
{
    std::uint32_t i = find(object);
    if (i == kNone)
        i = add(object, 0);
    else if ((fEntries[i] & kHasId) && idOf(i) == id)
        return;
    if (fIdsByPosition) {
        // The first id fixes the offset; an id at its entry's position plus
        // that offset can be held by no other entry.
        if (!fHasIdOffset) {
            fIdOffset = std::int64_t{id} - i;
            fHasIdOffset = true;
        }
        if (std::int64_t{id} == fIdOffset + i) {
            fEntries[i] |= kHasId;
            return;
        }
        storeIds();
    }
    if (!(fEntries[i] & kHasId) && id >= 0 && static_cast<std::size_t>(id) == fDense.size() && fSparse.empty()) {
        // The next fresh id of a creation: nobody holds it, and it extends
        // the dense vector.
        roomForOneMore(fDense);
        fDense.push_back(i + 1);
        fIds[i] = id;
        fEntries[i] |= kHasId;
        return;
    }
    std::uint32_t const holder = entryOfId(id);
    if (holder != kNone && holder != i) {
        clearFlags(holder, kHasId); // may compact: find the object again
        i = find(object);
    }
    if (fEntries[i] & kHasId)
        dropId(i);
    mapId(id, i);
    fIds[i] = id;
    fEntries[i] |= kHasId;
}

void ObjectRegistry::compact() noexcept
{
    // Entries move: their ids leave their positions. Without the room for
    // them, the tombstones stay for now.
    if (fIdsByPosition) {
        try {
            storeIds();
        } catch (...) {
            return;
        }
    }
    std::size_t out = 0;
    for (std::size_t in = 0; in < fEntries.size(); ++in) {
        std::uintptr_t const e = fEntries[in];
        if (e == 0)
            continue;
        auto const to = static_cast<std::uint32_t>(out++);
        if (to != in) {
            fEntries[to] = e;
            fIds[to] = fIds[in];
            Object* object = objectOf(e);
            if (!holdsSlotOf(object))
                *fUnslotted.find(object) = to;
            else if (std::uint32_t* slot = slotOf(object))
                *slot = to;
            if (e & kHasId) {
                std::int32_t const id = fIds[to];
                if (id >= 0 && static_cast<std::size_t>(id) < fDense.size() && fDense[static_cast<std::size_t>(id)] != 0)
                    fDense[static_cast<std::size_t>(id)] = to + 1;
                else if (std::uint32_t* at = fSparse.find(sparseKey(id)))
                    *at = to;
            }
        }
    }
    fEntries.resize(out);
    fIds.resize(out);
    fTombstones = 0;
    // A registry that shrank a lot gives its room back.
    if (fEntries.capacity() > 4 * out) {
        try {
            fEntries.shrink_to_fit();
            fIds.shrink_to_fit();
        } catch (...) {
        }
    }
}

void ObjectRegistry::releaseMemory() noexcept
{
    std::vector<std::uintptr_t>().swap(fEntries);
    std::vector<std::int32_t>().swap(fIds);
    std::vector<std::uint32_t>().swap(fDense);
    fSparse = Q5X::PointerMap<std::uint32_t>();
    fUnslotted = Q5X::PointerMap<std::uint32_t>();
    fTombstones = 0;
    fIdsByPosition = true;
    fHasIdOffset = false;
    fIdOffset = 0;
}

ObjectRegistry::Taken ObjectRegistry::takeAll() noexcept
{
    Taken taken;
    taken.fEntries.swap(fEntries);
    taken.fUnslotted = std::move(fUnslotted);
    releaseMemory();
    return taken;
}

} // namespace standin
