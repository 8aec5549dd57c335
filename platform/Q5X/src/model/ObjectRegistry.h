#pragma once
// A model's registry: one entry per object that joined the model, is listed
// in its object sequence or holds an id in it. Entries lie in one vector in
// the order the objects came, so the listed ones are the object sequence.
// An object notes the position of its entry in its registry slot, so that
// joining, leaving, listing and unlisting cost O(1) and look nothing up
// (objects without a slot, or whose slot another model uses, are found
// through an open-addressing map instead). While every id is its entry's
// position plus one offset (a model whose objects each took the next fresh
// id as they came), no id is stored: that is a third of the registry's
// memory. The first id that breaks the rule stores them all: ids are dense
// per model and index a vector; ids far outside it (negative, or far past
// the entries) go to an open-addressing map. An entry that nothing needs any
// more becomes a tombstone, and tombstones are compacted away once they
// outnumber the live entries.
//
// The registry takes no counts; the model counts what it lists.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/PointerMap.h"

namespace standin {

class ObjectRegistry {
public:
    using Object = Q5X::NSInterface::ClassObjectIntf;

    ObjectRegistry() = default;
    ObjectRegistry(ObjectRegistry const&) = delete;
    ObjectRegistry& operator=(ObjectRegistry const&) = delete;

    // A new object, the usual case, is answered inline: its free slot and no
    // unslotted entry say it has none here, and the slot takes a new last
    // entry that needs no room.
    void join(Object* object)
    {
        std::uint32_t* slot = slotOf(object);
        if (slot && *slot == kNone && fUnslotted.empty() && fIdsByPosition && fEntries.size() < fEntries.capacity()) {
            *slot = static_cast<std::uint32_t>(fEntries.size());
            fEntries.push_back(reinterpret_cast<std::uintptr_t>(object) | kMember);
            return;
        }
        joinElsewhere(object);
    }
    // Drops the membership and the id; silent for an object that is neither.
    void leave(Object* object) noexcept;
    bool isMember(Object const* object) const { return has(object, kMember); }

    // Answers true when the object was not listed: the caller counts it. A
    // member that joined before later listed objects moves to the end, so
    // the sequence keeps the order of listing.
    // The newest entry, the one a creation lists, is answered inline.
    bool list(Object* object)
    {
        if (!fEntries.empty()) {
            std::uintptr_t& e = fEntries.back();
            if (objectOf(e) == object) {
                if (e & kListed)
                    return false;
                e |= kListed;
                return true;
            }
        }
        return listElsewhere(object);
    }
    // Answers true when it was listed: the caller releases it.
    bool unlist(Object const* object) noexcept;
    bool isListed(Object const* object) const { return has(object, kListed); }
    // Starts fetching the object's entry, where its slot names one: a hint
    // only, which changes nothing and may name a stale entry.
    void prefetchEntry(Object const* object) const noexcept
    {
        if (std::uint32_t const* slot = slotOf(object); slot && *slot < fEntries.size())
            __builtin_prefetch(&fEntries[*slot], 1);
    }

    // The id moves to object; an object that held it before loses it.
    // The next fresh id of the newest entry, a creation's, is answered
    // inline: while ids follow their positions it is the entry's own and
    // no other entry can hold it.
    void registerId(Object* object, std::int32_t id)
    {
        if (fIdsByPosition && fHasIdOffset && !fEntries.empty()) {
            std::size_t const i = fEntries.size() - 1;
            std::uintptr_t& e = fEntries[i];
            if (objectOf(e) == object && !(e & kHasId) && std::int64_t{id} == fIdOffset + static_cast<std::int64_t>(i)) {
                e |= kHasId;
                return;
            }
        }
        registerIdElsewhere(object, id);
    }
    Object* byId(std::int32_t id) const
    {
        std::uint32_t const i = entryOfId(id);
        return i == kNone ? nullptr : objectOf(fEntries[i]);
    }

    // Raw positions, tombstones and unlisted entries included.
    std::size_t size() const { return fEntries.size(); }
    Object* listedAt(std::size_t i) const
    {
        std::uintptr_t const e = fEntries[i];
        return (e & kListed) ? objectOf(e) : nullptr;
    }

    // The entries a registry handed out whole, without a copy.
    class Taken {
    public:
        // Clears each object's slot where it was this registry's, then
        // calls each(object, member, listed).
        template <class Each>
        void leaveEach(Each each) const
        {
            for (std::uintptr_t const e : fEntries) {
                if (e == 0)
                    continue;
                Object* object = objectOf(e);
                if (std::uint32_t* slot = slotOf(object); slot && (fUnslotted.empty() || !fUnslotted.find(object)))
                    *slot = kNone;
                each(object, (e & kMember) != 0, (e & kListed) != 0);
            }
        }
        // Calls each(object, member, listed) in the same order.
        template <class Each>
        void forEach(Each each) const
        {
            for (std::uintptr_t const e : fEntries) {
                if (e != 0)
                    each(objectOf(e), (e & kMember) != 0, (e & kListed) != 0);
            }
        }

    private:
        friend class ObjectRegistry;
        std::vector<std::uintptr_t> fEntries;
        Q5X::PointerMap<std::uint32_t> fUnslotted; // the entries whose slot is not this registry's
    };
    // Empties the registry, memory included, handing out its entries: every
    // member and every listed object (an object may be both).
    Taken takeAll() noexcept;

private:
    static constexpr std::uintptr_t kMember = 1;
    static constexpr std::uintptr_t kListed = 2;
    static constexpr std::uintptr_t kHasId = 4;
    static constexpr std::uintptr_t kFlags = 7;
    static constexpr std::uint32_t kNone = Object::kNoRegistrySlot;

    static Object* objectOf(std::uintptr_t e) { return reinterpret_cast<Object*>(e & ~kFlags); }
    static std::uint32_t* slotOf(Object const* object)
    {
        return const_cast<Object*>(object)->internal_registrySlot();
    }

    // The general cases, out of line so that the inline ones stay lean.
    [[gnu::noinline]] void joinElsewhere(Object* object);
    [[gnu::noinline]] bool listElsewhere(Object* object);
    [[gnu::noinline]] void registerIdElsewhere(Object* object, std::int32_t id);

    std::uint32_t find(Object const* object) const;
    bool has(Object const* object, std::uintptr_t flag) const
    {
        std::uint32_t const i = find(object);
        return i != kNone && (fEntries[i] & flag) != 0;
    }
    // A new last entry, placed nowhere yet; add also places it.
    std::uint32_t append(Object* object, std::uintptr_t flags);
    std::uint32_t add(Object* object, std::uintptr_t flags);
    void place(Object* object, std::uint32_t i);
    bool holdsSlotOf(Object const* object) const;
    // Drops flags; the entry goes when none is left.
    void clearFlags(std::uint32_t i, std::uintptr_t flags) noexcept;
    void dropId(std::uint32_t i) noexcept;
    void mapId(std::int32_t id, std::uint32_t i);
    void unmapId(std::int32_t id) noexcept;
    std::uint32_t entryOfId(std::int32_t id) const
    {
        if (fIdsByPosition) {
            std::int64_t const i = std::int64_t{id} - fIdOffset;
            bool const held = i >= 0 && i < static_cast<std::int64_t>(fEntries.size()) &&
                              (fEntries[static_cast<std::size_t>(i)] & kHasId) != 0;
            return held ? static_cast<std::uint32_t>(i) : kNone;
        }
        auto const at = static_cast<std::size_t>(id);
        if (id >= 0 && at < fDense.size() && fDense[at] != 0)
            return fDense[at] - 1;
        std::uint32_t const* held = fSparse.find(sparseKey(id));
        return held ? *held : kNone;
    }
    std::int32_t idOf(std::uint32_t i) const
    {
        return fIdsByPosition ? static_cast<std::int32_t>(fIdOffset + i) : fIds[i];
    }
    // Leaves ids by position: every id goes into the stores. Changes nothing
    // where it throws.
    void storeIds();
    void popEntry() noexcept;
    bool dense(std::int32_t id) const;
    // A non-null key for the pointer map, one per id.
    static void const* sparseKey(std::int32_t id)
    {
        return reinterpret_cast<void const*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(id)) + 1);
    }
    void compact() noexcept;
    // Only when no entry is left, or all are handed out.
    void releaseMemory() noexcept;

    std::vector<std::uintptr_t> fEntries; // object pointer | flags; 0 for a tombstone
    std::vector<std::int32_t> fIds;       // the entry's id, where it has one; ids stored only
    std::vector<std::uint32_t> fDense;    // id -> entry + 1, 0 for none
    Q5X::PointerMap<std::uint32_t> fSparse; // keyed by sparseKey(id)
    Q5X::PointerMap<std::uint32_t> fUnslotted;
    std::size_t fTombstones = 0;
    bool fIdsByPosition = true;   // an entry's id is its position plus fIdOffset
    bool fHasIdOffset = false;    // set by the first id
    std::int64_t fIdOffset = 0;
};

} // namespace standin
