#pragma once
// The memory of one class's identities and states. Slabs of cells, each cell
// an identity with room for one state right behind it: the state made next
// after an identity (its root state, or its first state where it was created
// in another deviant) takes that room, so a read that goes from the identity
// to its state touches one block, and objects made together lie together.
// Any other state of the class's size asked for as a lone state (the
// identity frame asks so for every state it makes in a root: undo snapshots,
// copies, a state made again) takes a cell of a states-only slab, cells of
// the state's own size: a transaction's states take half the memory, and
// their bump or free list is far cheaper than the heap. Any other (a child's
// copy) takes a pair's cell of its own, its identity room unused, among the
// identities made around the same time: a child's copy made soon after its
// object then lies next to it, and a read in the child finds both close.
// Until the first identity fixes the sizes, everything takes the heap.
//
// A pair's cell is free once both its identity and its state are gone, a
// states-only cell with its state; a slab goes back with its last cell. A
// pool's first slabs come from the heap, the rest from the chunks all pools
// share (SlabSource.h). Whether a part is in use is read from the cell
// itself: a part in use is a polymorphic object, whose first word is its
// vtable pointer, and a part not in use holds a mark there instead. So a release that leaves the cell's other part in use (a
// destroyed object whose identity is still held) touches nothing but the
// cell. No locks: objects are used by one thread at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Q5X/PointerMap.h"
#include "kernel/identity/SlabSource.h"

namespace Q5X {

// Asks a class's operator new for a lone state (see ObjectPool).
struct LoneState {};
inline constexpr LoneState kLoneState{};

class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(ObjectPool const&) = delete;
    ObjectPool& operator=(ObjectPool const&) = delete;

    // The sizes are fixed by the first identity; another size takes the
    // ordinary heap. The usual case, a never used cell of the newest open
    // slab and the room behind the identity just made, is served inline.
    void* allocateIdentity(std::size_t size, std::size_t stateSize, std::size_t stateAlign)
    {
        if (kInlineCells && size == fIdentitySize && stateSize == fStateSize && fOpen &&
            fOpen->freeHead == kNoCell && fOpen->untouched + 1 < fCells) {
            Slab* const slab = fOpen;
            std::size_t const cell = slab->untouched++;
            ++slab->live;
            char* const at = cellAt(slab, cell);
            setWord(identityPart(at), 0);
            setWord(statePart(at), kUnused);
            fPending = statePart(at);
            return at;
        }
        return allocateIdentityElsewhere(size, stateSize, stateAlign);
    }
    void releaseIdentity(void* p) noexcept;
    // The room behind the newest identity, else a pair's cell of its own.
    void* allocateState(std::size_t size)
    {
        if (kInlineCells && fPending && size == fStateSize)
            return takePending();
        return allocateStateElsewhere(size, false);
    }
    // The same, else a states-only cell: the newest open slab's free list or
    // bump, while it keeps a cell free after this one, is served inline.
    void* allocateLoneState(std::size_t size)
    {
        if (kInlineCells && size == fStateSize) {
            if (fPending)
                return takePending();
            if (Slab* const slab = fStatesOpen) {
                char* at = slab->freeCell;
                if (at) {
                    char* const next = loadLink(at);
                    if (next || slab->untouched < fStateCells) {
                        slab->freeCell = next;
                        ++slab->live;
                        setWord(at, 0);
                        return at;
                    }
                } else if (slab->untouched + 1 < fStateCells) {
                    at = stateCellAt(slab, slab->untouched++);
                    ++slab->live;
                    setWord(at, 0);
                    return at;
                }
            }
        }
        return allocateStateElsewhere(size, true);
    }
    // A states-only cell of the slab released into last, while the slab
    // keeps another cell in use and is open, goes back inline.
    void releaseState(void* p) noexcept
    {
        if (kInlineCells) {
            Slab* const slab = fRecentStates;
            if (reinterpret_cast<std::uintptr_t>(slab) == (reinterpret_cast<std::uintptr_t>(p) & ~(kSlabSize - 1)) &&
                slab->live > 1 && slab->open) {
                char* const cell = static_cast<char*>(p);
                storeLink(cell, slab->freeCell);
                slab->freeCell = cell;
                --slab->live;
                return;
            }
        }
        releaseStateElsewhere(p);
    }

    // Where a cell's state part starts behind an identity of identitySize:
    // fixed per class, so a read can find the root state made with an
    // identity from the identity's own address.
    static constexpr std::size_t stateOffset(std::size_t identitySize, std::size_t stateAlign)
    {
        std::size_t const align = stateAlign < alignof(void*) ? alignof(void*) : stateAlign;
        return (identitySize + align - 1) / align * align;
    }

    // For tests: slabs held (of both kinds), and whether p lies in one.
    std::size_t slabCount() const { return fSlabs.size(); }
    bool holds(void const* p) const { return slabOf(p) != nullptr; }

private:
    static constexpr std::size_t kSlabSize = SlabSource::kSlabSize;
    static constexpr std::uint16_t kNoCell = 0xffff;
    // The first word of a part not in use: never a vtable's address, which
    // is aligned. A part handed out has 0 there until its object is built.
    static constexpr std::uintptr_t kUnused = 1;
#if defined(__SANITIZE_ADDRESS__)
    // Cells are poisoned while free: the out-of-line paths unpoison them.
    static constexpr bool kInlineCells = false;
#else
    static constexpr bool kInlineCells = true;
#endif

    // The header at a slab's base. A free cell holds the next free cell's
    // number (a pair's) or address (a states-only cell's) in its last bytes,
    // where a stale read of a freed object (its vtable pointer first) is
    // least likely.
    struct Slab {
        Slab* next = nullptr; // in its kind's open list
        Slab* prev = nullptr;
        bool open = false;
        bool fromHeap = false;
        bool statesOnly = false;
        std::uint32_t live = 0;      // cells with a part in use
        std::uint32_t untouched = 0; // cells from here on were never used
        std::uint16_t freeHead = kNoCell; // a pair's
        char* freeCell = nullptr;         // a states-only cell

        char* base() { return reinterpret_cast<char*>(this); }
    };

    Slab* slabOf(void const* p) const;
    Slab* freshSlab(bool statesOnly);
    // The identity part or the state part is handed out, the other one is
    // marked unused.
    char* takeCell(bool forIdentity);
    void releaseSlab(Slab* slab) noexcept;
    // To the heap or the chunks, where it came from.
    static void giveBack(Slab* slab) noexcept;
    // part is gone; the cell goes too when other is not in use.
    void releasePart(Slab* slab, char* cell, char* part, char* other) noexcept;
    char* cellAt(Slab* slab, std::size_t cell) const { return slab->base() + fFirstCell + cell * fCellSize; }
    char* stateCellAt(Slab* slab, std::size_t cell) const
    {
        return slab->base() + fFirstCell + cell * fStateCellSize;
    }
    char* identityPart(char* cell) const { return cell; }
    char* statePart(char* cell) const { return cell + fStateOffset; }
    static void setWord(char* part, std::uintptr_t word) noexcept { std::memcpy(part, &word, sizeof word); }
    // The room behind the newest identity, which the caller found unused.
    void* takePending() noexcept
    {
        char* const p = static_cast<char*>(fPending);
        fPending = nullptr;
        setWord(p, 0);
        return p;
    }
    static void markUnused(char* part) noexcept;
    static bool inUse(char const* part) noexcept;
    void* allocateIdentityElsewhere(std::size_t size, std::size_t stateSize, std::size_t stateAlign);
    void* allocateStateElsewhere(std::size_t size, bool lone);
    char* takeStateCell();
    void releaseStateElsewhere(void* p) noexcept;
    void releaseStateCell(Slab* slab, char* cell) noexcept;
    std::uint16_t* linkOf(char* cell) const; // of a free pair's cell
    // A free states-only cell's link to the next one, or null.
    char* loadLink(char const* cell) const noexcept
    {
        char* next;
        std::memcpy(&next, cell + fStateCellSize - sizeof next, sizeof next);
        return next;
    }
    void storeLink(char* cell, char* next) const noexcept
    {
        std::memcpy(cell + fStateCellSize - sizeof next, &next, sizeof next);
    }

    void configure(std::size_t identitySize, std::size_t stateSize, std::size_t stateAlign);

    std::size_t fStateSize = 0;    // 0 until the first identity
    std::size_t fIdentitySize = 0;
    std::size_t fStateOffset = 0;  // of the state within a cell
    std::size_t fCellSize = 0;
    std::size_t fFirstCell = 0; // offset of cell 0 within a slab
    std::size_t fCells = 0;     // per slab
    std::size_t fStateCellSize = 0;
    std::size_t fStateCells = 0; // per states-only slab; 0: states take the heap
    std::size_t fHeapSlabs = 0; // slabs held from the heap
    Slab* fOpen = nullptr;      // slabs with a free cell, the newest first
    Slab* fStatesOpen = nullptr; // the same of the states-only slabs
    void* fPending = nullptr;   // the room behind the newest identity, while unused
    PointerMap<Slab*> fSlabs;   // by base address
    mutable Slab* fRecent = nullptr; // the slab slabOf found last
    Slab* fRecentStates = nullptr;   // the states-only slab released into last
};

} // namespace Q5X
