#include "kernel/identity/SlabSource.h"

#include <memory>
#include <new>

#include "Q5X/PointerMap.h"
#include "kernel/identity/OpenList.h"

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/mman.h>
#define QZ_MAPPED_CHUNKS 1
#else
#define QZ_MAPPED_CHUNKS 0
#endif

namespace Q5X {

namespace {
constexpr std::size_t kChunkSize = SlabSource::kChunkSize;
constexpr std::size_t kSlabSize = SlabSource::kSlabSize;
constexpr std::uint64_t kAllFree = ~std::uint64_t(0);
static_assert(kChunkSize / kSlabSize == 64, "a chunk's free slabs are the bits of one word");

struct Chunk {
    char* base = nullptr;
    std::uint64_t free = kAllFree; // bit i: slab i is free
    Chunk* next = nullptr;         // in the open list: chunks with a free slab
    Chunk* prev = nullptr;
    bool open = false;
};

struct Chunks {
    PointerMap<Chunk*> byBase;
    Chunk* open = nullptr; // the newest first
    SlabSource::Mapped mapped;
};

// Never destroyed, since slabs may come back during static destruction;
// and not on the heap, so that asking for the counts allocates nothing.
Chunks& chunks()
{
    alignas(Chunks) static unsigned char room[sizeof(Chunks)];
    static Chunks* const c = new (room) Chunks();
    return *c;
}

char* mapChunk(SlabSource::Mapped& counts)
{
#if QZ_MAPPED_CHUNKS
    // Twice the size, the ends then cut off: what is left is aligned.
    void* raw = ::mmap(nullptr, 2 * kChunkSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    auto const at = reinterpret_cast<std::uintptr_t>(raw);
    auto const base = (at + kChunkSize - 1) & ~(kChunkSize - 1);
    if (base > at)
        ::munmap(raw, base - at);
    ::munmap(reinterpret_cast<void*>(base + kChunkSize), at + kChunkSize - base);
    auto* chunk = reinterpret_cast<char*>(base);
#if defined(MADV_HUGEPAGE)
    // Advice only: where it is refused, the chunk has 4 KiB pages.
    ::madvise(chunk, kChunkSize, MADV_HUGEPAGE);
#endif
    ++counts.chunks;
    counts.bytes += kChunkSize;
    counts.liveBytes += kChunkSize;
    return chunk;
#else
    (void)counts;
    return static_cast<char*>(::operator new(kChunkSize, std::align_val_t(kChunkSize)));
#endif
}

void unmapChunk(char* chunk, SlabSource::Mapped& counts) noexcept
{
#if QZ_MAPPED_CHUNKS
    ::munmap(chunk, kChunkSize);
    counts.liveBytes -= kChunkSize;
#else
    (void)counts;
    ::operator delete(chunk, std::align_val_t(kChunkSize));
#endif
}

Chunk* newChunk(Chunks& c)
{
    auto record = std::make_unique<Chunk>();
    record->base = mapChunk(c.mapped);
    try {
        c.byBase.assign(record->base, record.get());
    } catch (...) {
        unmapChunk(record->base, c.mapped);
        throw;
    }
    openlist::pushFront(c.open, record.get());
    return record.release();
}
} // namespace

void* SlabSource::take()
{
    Chunks& c = chunks();
    Chunk* chunk = c.open ? c.open : newChunk(c);
    auto const slab = static_cast<std::size_t>(__builtin_ctzll(chunk->free));
    chunk->free &= chunk->free - 1;
    if (chunk->free == 0)
        openlist::unlink(c.open, chunk);
    return chunk->base + slab * kSlabSize;
}

void SlabSource::give(void* slab) noexcept
{
    Chunks& c = chunks();
    auto const at = reinterpret_cast<std::uintptr_t>(slab);
    auto* const base = reinterpret_cast<char*>(at & ~(kChunkSize - 1));
    Chunk* const chunk = *c.byBase.find(base);
    bool const wasFull = chunk->free == 0;
    chunk->free |= std::uint64_t(1) << ((at - reinterpret_cast<std::uintptr_t>(base)) / kSlabSize);
    if (chunk->free != kAllFree) {
        if (wasFull)
            openlist::pushFront(c.open, chunk);
        return;
    }
    // The last slab: the chunk goes back.
    if (chunk->open)
        openlist::unlink(c.open, chunk);
    c.byBase.erase(base);
    if (c.byBase.empty())
        c.byBase = PointerMap<Chunk*>(); // the map's room goes with the last chunk
    unmapChunk(base, c.mapped);
    delete chunk;
}

SlabSource::Mapped SlabSource::mapped() noexcept { return chunks().mapped; }

std::size_t SlabSource::chunkCount() noexcept { return chunks().byBase.size(); }

} // namespace Q5X
