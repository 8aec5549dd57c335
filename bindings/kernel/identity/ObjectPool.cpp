#include "kernel/identity/ObjectPool.h"

#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QZ_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define QZ_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define QZ_POISON(p, n) ((void)(p), (void)(n))
#define QZ_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Q5X {

namespace {
// Slabs are aligned to their size, so a pointer finds its slab by masking.
// Small enough that the heap, not a mapping of its own, serves one with its
// alignment, and gives back what aligning it cut off.
constexpr std::size_t kSlabSize = std::size_t(1) << 15;
constexpr std::size_t roundUp(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }
} // namespace

std::uint16_t* ObjectPool::linkOf(char* cell) const
{
    return reinterpret_cast<std::uint16_t*>(cell + fCellSize - sizeof(std::uint16_t));
}

void ObjectPool::configure(std::size_t identitySize, std::size_t stateSize, std::size_t stateAlign)
{
    std::size_t const align = stateAlign < alignof(void*) ? alignof(void*) : stateAlign;
    fIdentitySize = identitySize;
    fStateSize = stateSize;
    fStateOffset = roundUp(identitySize, align);
    fCellSize = roundUp(fStateOffset + stateSize, alignof(void*));
    // As many cells as fit behind the header and its parts bytes.
    fCells = (kSlabSize - sizeof(Slab)) / (fCellSize + 1);
    while (fCells > 0) {
        // Cells start on a pair of cache lines, which the hardware fetches
        // together: a cell of 128 bytes is then one such pair.
        fFirstCell = roundUp(sizeof(Slab) + fCells, 128);
        if (fFirstCell + fCells * fCellSize <= kSlabSize)
            break;
        --fCells;
    }
}

ObjectPool::Slab* ObjectPool::slabOf(void const* p) const
{
    auto const base = reinterpret_cast<std::uintptr_t>(p) & ~(kSlabSize - 1);
    Slab* const* slab = fSlabs.find(reinterpret_cast<void const*>(base));
    return slab ? *slab : nullptr;
}

ObjectPool::Slab* ObjectPool::freshSlab()
{
    void* memory = ::operator new(kSlabSize, std::align_val_t(kSlabSize));
    auto* slab = new (memory) Slab();
    try {
        fSlabs.assign(memory, slab);
    } catch (...) {
        slab->~Slab();
        ::operator delete(memory, std::align_val_t(kSlabSize));
        throw;
    }
    QZ_POISON(slab->base() + fFirstCell, fCells * fCellSize);
    slab->next = fOpen;
    if (fOpen)
        fOpen->prev = slab;
    fOpen = slab;
    slab->open = true;
    return slab;
}

void ObjectPool::releaseSlab(Slab* slab) noexcept
{
    if (slab->open) {
        if (slab->prev)
            slab->prev->next = slab->next;
        else
            fOpen = slab->next;
        if (slab->next)
            slab->next->prev = slab->prev;
    }
    fSlabs.erase(slab);
    if (fSlabs.empty())
        fSlabs = PointerMap<Slab*>(); // the map's room goes with the last slab
    QZ_UNPOISON(slab->base() + fFirstCell, fCells * fCellSize);
    slab->~Slab();
    ::operator delete(static_cast<void*>(slab), std::align_val_t(kSlabSize));
}

ObjectPool::Cell ObjectPool::takeCell(unsigned char part)
{
    Slab* slab = fOpen ? fOpen : freshSlab();
    std::size_t cell;
    if (slab->freeHead != kNoCell) {
        cell = slab->freeHead;
        std::memcpy(&slab->freeHead, linkOf(cellAt(slab, cell)), sizeof slab->freeHead);
    } else {
        cell = slab->untouched++;
    }
    ++slab->live;
    slab->parts()[cell] = part;
    if (slab->freeHead == kNoCell && slab->untouched == fCells) {
        // Full: out of the open list.
        fOpen = slab->next;
        if (fOpen)
            fOpen->prev = nullptr;
        slab->next = slab->prev = nullptr;
        slab->open = false;
    }
    return {slab, cell, cellAt(slab, cell)};
}

void* ObjectPool::allocateIdentityElsewhere(std::size_t size, std::size_t stateSize, std::size_t stateAlign)
{
    if (fIdentitySize == 0)
        configure(size, stateSize, stateAlign);
    if (size != fIdentitySize || stateSize != fStateSize || fCells == 0)
        return ::operator new(size);

    Cell const c = takeCell(kIdentityPart);
    QZ_UNPOISON(c.at, fIdentitySize);
    fPending = c.at + fStateOffset;
    fPendingSlab = c.slab;
    fPendingCell = c.cell;
    return c.at;
}

void* ObjectPool::allocateStateElsewhere(std::size_t size)
{
    if (size != fStateSize || fCells == 0)
        return ::operator new(size);
    if (fPending) {
        void* p = fPending;
        fPending = nullptr;
        fPendingSlab->parts()[fPendingCell] |= kStatePart;
        QZ_UNPOISON(p, fStateSize);
        return p;
    }
    // A copy or an undo snapshot: a cell of its own, its identity room
    // unused; cheaper than the heap, and freed with the cell's rules.
    Cell const c = takeCell(kStatePart);
    char* p = c.at + fStateOffset;
    QZ_UNPOISON(p, fStateSize);
    return p;
}

void ObjectPool::releasePart(Slab* slab, std::size_t cell, unsigned char part) noexcept
{
    unsigned char& parts = slab->parts()[cell];
    parts = static_cast<unsigned char>(parts & ~part);
    if (parts != 0)
        return;
    char* const at = cellAt(slab, cell);
    QZ_POISON(at, fCellSize);
    if (--slab->live == 0) {
        releaseSlab(slab);
        return;
    }
    std::uint16_t* const link = linkOf(at);
    QZ_UNPOISON(link, sizeof *link);
    std::memcpy(link, &slab->freeHead, sizeof *link);
    slab->freeHead = static_cast<std::uint16_t>(cell);
    if (!slab->open) {
        slab->next = fOpen;
        slab->prev = nullptr;
        if (fOpen)
            fOpen->prev = slab;
        fOpen = slab;
        slab->open = true;
    }
}

void ObjectPool::releaseIdentity(void* p) noexcept
{
    if (!p)
        return;
    Slab* slab = slabOf(p);
    if (!slab) {
        ::operator delete(p);
        return;
    }
    char* const at = static_cast<char*>(p);
    std::size_t const cell = (at - slab->base() - fFirstCell) / fCellSize;
    if (fPending == at + fStateOffset)
        fPending = nullptr;
    QZ_POISON(at, fIdentitySize);
    releasePart(slab, cell, kIdentityPart);
}

void ObjectPool::releaseState(void* p) noexcept
{
    if (!p)
        return;
    Slab* slab = slabOf(p);
    if (!slab) {
        ::operator delete(p);
        return;
    }
    std::size_t const cell = (static_cast<char*>(p) - slab->base() - fFirstCell) / fCellSize;
    QZ_POISON(p, fStateSize);
    releasePart(slab, cell, kStatePart);
}

} // namespace Q5X
