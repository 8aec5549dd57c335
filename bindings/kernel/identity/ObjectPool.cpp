#include "kernel/identity/ObjectPool.h"

#include "kernel/identity/OpenList.h"
#include "kernel/identity/SlabSource.h"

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
// A pool of up to this many slabs takes them from the heap: a class with a
// few objects holds no chunk, and a model of a few hundred objects made and
// destroyed over and over maps nothing.
constexpr std::size_t kHeapSlabs = 2;
constexpr std::size_t roundUp(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }
} // namespace

// A part's first word stays poisoned while the part is not in use, so that
// a stale virtual call through a freed object is still reported.
void ObjectPool::markUnused(char* part) noexcept
{
    QZ_UNPOISON(part, sizeof kUnused);
    setWord(part, kUnused);
    QZ_POISON(part, sizeof kUnused);
}

bool ObjectPool::inUse(char const* part) noexcept
{
    std::uintptr_t word;
    QZ_UNPOISON(part, sizeof word);
    std::memcpy(&word, part, sizeof word);
    if (word == kUnused)
        QZ_POISON(part, sizeof word);
    return word != kUnused;
}

std::uint16_t* ObjectPool::linkOf(char* cell) const
{
    return reinterpret_cast<std::uint16_t*>(cell + fCellSize - sizeof(std::uint16_t));
}

void ObjectPool::configure(std::size_t identitySize, std::size_t stateSize, std::size_t stateAlign)
{
    fIdentitySize = identitySize;
    fStateSize = stateSize;
    fStateOffset = stateOffset(identitySize, stateAlign);
    fCellSize = roundUp(fStateOffset + stateSize, alignof(void*));
    // Cells start on a pair of cache lines, which the hardware fetches
    // together: a cell of 128 bytes is then one such pair.
    fFirstCell = roundUp(sizeof(Slab), 128);
    // A free cell's link must not reach into its state part's first word.
    bool const fits = fCellSize >= fStateOffset + sizeof kUnused + sizeof(std::uint16_t) &&
                      fStateOffset >= sizeof kUnused && fFirstCell < kSlabSize;
    fCells = fits ? (kSlabSize - fFirstCell) / fCellSize : 0;
    if (fCells > kNoCell)
        fCells = kNoCell;
    // A states-only cell is the state rounded to its alignment; its link
    // must not reach into its first word either.
    std::size_t const align = stateAlign < alignof(void*) ? alignof(void*) : stateAlign;
    fStateCellSize = roundUp(stateSize, align);
    bool const holdsLink = fStateCellSize >= sizeof kUnused + sizeof(char*) && align <= 128;
    fStateCells = fCells != 0 && holdsLink ? (kSlabSize - fFirstCell) / fStateCellSize : 0;
}

ObjectPool::Slab* ObjectPool::slabOf(void const* p) const
{
    auto const base = reinterpret_cast<std::uintptr_t>(p) & ~(kSlabSize - 1);
    // Objects made together go together: most releases hit the last slab.
    if (reinterpret_cast<std::uintptr_t>(fRecent) == base)
        return fRecent;
    Slab* const* slab = fSlabs.find(reinterpret_cast<void const*>(base));
    if (!slab)
        return nullptr;
    fRecent = *slab;
    return fRecent;
}

ObjectPool::Slab* ObjectPool::freshSlab(bool statesOnly)
{
    bool const fromHeap = fHeapSlabs < kHeapSlabs;
    void* memory = fromHeap ? ::operator new(kSlabSize, std::align_val_t(kSlabSize)) : SlabSource::take();
    auto* slab = new (memory) Slab();
    slab->fromHeap = fromHeap;
    slab->statesOnly = statesOnly;
    try {
        fSlabs.assign(memory, slab);
    } catch (...) {
        giveBack(slab);
        throw;
    }
    fHeapSlabs += fromHeap;
    QZ_POISON(slab->base() + fFirstCell, kSlabSize - fFirstCell);
    openlist::pushFront(statesOnly ? fStatesOpen : fOpen, slab);
    return slab;
}

void ObjectPool::releaseSlab(Slab* slab) noexcept
{
    if (slab->open)
        openlist::unlink(slab->statesOnly ? fStatesOpen : fOpen, slab);
    fSlabs.erase(slab);
    if (fRecent == slab)
        fRecent = nullptr;
    if (fRecentStates == slab)
        fRecentStates = nullptr;
    if (fSlabs.empty())
        fSlabs = PointerMap<Slab*>(); // the map's room goes with the last slab
    QZ_UNPOISON(slab->base() + fFirstCell, kSlabSize - fFirstCell);
    fHeapSlabs -= slab->fromHeap;
    giveBack(slab);
}

void ObjectPool::giveBack(Slab* slab) noexcept
{
    bool const fromHeap = slab->fromHeap;
    slab->~Slab();
    if (fromHeap)
        ::operator delete(static_cast<void*>(slab), std::align_val_t(kSlabSize));
    else
        SlabSource::give(slab);
}

char* ObjectPool::takeCell(bool forIdentity)
{
    Slab* slab = fOpen ? fOpen : freshSlab(false);
    std::size_t cell;
    if (slab->freeHead != kNoCell) {
        cell = slab->freeHead;
        std::memcpy(&slab->freeHead, linkOf(cellAt(slab, cell)), sizeof slab->freeHead);
    } else {
        cell = slab->untouched++;
    }
    ++slab->live;
    char* const at = cellAt(slab, cell);
    char* const used = forIdentity ? identityPart(at) : statePart(at);
    markUnused(forIdentity ? statePart(at) : identityPart(at));
    QZ_UNPOISON(used, sizeof kUnused);
    setWord(used, 0);
    if (slab->freeHead == kNoCell && slab->untouched == fCells)
        openlist::unlink(fOpen, slab); // full
    return at;
}

void* ObjectPool::allocateIdentityElsewhere(std::size_t size, std::size_t stateSize, std::size_t stateAlign)
{
    if (fIdentitySize == 0)
        configure(size, stateSize, stateAlign);
    if (size != fIdentitySize || stateSize != fStateSize || fCells == 0)
        return ::operator new(size);

    char* const cell = takeCell(true);
    QZ_UNPOISON(cell, fIdentitySize);
    fPending = statePart(cell);
    return cell;
}

void* ObjectPool::allocateStateElsewhere(std::size_t size, bool lone)
{
    if (size != fStateSize || fCells == 0)
        return ::operator new(size);
    if (fPending) {
        QZ_UNPOISON(fPending, fStateSize);
        return takePending();
    }
    if (!lone || fStateCells == 0) {
        // A pair's cell, its identity room unused.
        char* const p = statePart(takeCell(false));
        QZ_UNPOISON(p, fStateSize);
        return p;
    }
    char* const p = takeStateCell();
    QZ_UNPOISON(p, fStateSize);
    setWord(p, 0);
    return p;
}

char* ObjectPool::takeStateCell()
{
    Slab* slab = fStatesOpen ? fStatesOpen : freshSlab(true);
    char* cell = slab->freeCell;
    if (cell) {
        QZ_UNPOISON(cell + fStateCellSize - sizeof cell, sizeof cell);
        slab->freeCell = loadLink(cell);
        QZ_POISON(cell + fStateCellSize - sizeof cell, sizeof cell);
    } else {
        cell = stateCellAt(slab, slab->untouched++);
    }
    ++slab->live;
    if (!slab->freeCell && slab->untouched == fStateCells)
        openlist::unlink(fStatesOpen, slab); // full
    return cell;
}

void ObjectPool::releaseStateCell(Slab* slab, char* cell) noexcept
{
    fRecentStates = slab;
    if (--slab->live == 0) {
        releaseSlab(slab);
        return;
    }
    QZ_UNPOISON(cell + fStateCellSize - sizeof cell, sizeof cell);
    storeLink(cell, slab->freeCell);
    QZ_POISON(cell + fStateCellSize - sizeof cell, sizeof cell);
    slab->freeCell = cell;
    if (!slab->open)
        openlist::pushFront(fStatesOpen, slab);
}

void ObjectPool::releasePart(Slab* slab, char* cell, char* part, char* other) noexcept
{
    markUnused(part);
    if (inUse(other))
        return;
    QZ_POISON(cell, fCellSize);
    if (--slab->live == 0) {
        releaseSlab(slab);
        return;
    }
    std::uint16_t* const link = linkOf(cell);
    QZ_UNPOISON(link, sizeof *link);
    std::memcpy(link, &slab->freeHead, sizeof *link);
    // Offsets within a slab fit 32 bits, whose division is the cheaper one.
    auto const offset = static_cast<std::uint32_t>(cell - slab->base() - fFirstCell);
    slab->freeHead = static_cast<std::uint16_t>(offset / static_cast<std::uint32_t>(fCellSize));
    if (!slab->open)
        openlist::pushFront(fOpen, slab);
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
    char* const cell = static_cast<char*>(p);
    if (fPending == statePart(cell))
        fPending = nullptr;
    QZ_POISON(cell, fIdentitySize);
    releasePart(slab, cell, cell, statePart(cell));
}

void ObjectPool::releaseStateElsewhere(void* p) noexcept
{
    if (!p)
        return;
    Slab* slab = slabOf(p);
    if (!slab) {
        ::operator delete(p);
        return;
    }
    if (slab->statesOnly) {
        QZ_POISON(p, fStateCellSize);
        releaseStateCell(slab, static_cast<char*>(p));
        return;
    }
    // Else it lies in a pair's state part.
    char* const cell = static_cast<char*>(p) - fStateOffset;
    QZ_POISON(p, fStateSize);
    releasePart(slab, cell, static_cast<char*>(p), identityPart(cell));
}

} // namespace Q5X
