// The program's operator new and delete: malloc and free plus the counts.
// Replacing them here counts the library's allocations too; the aligned
// forms are replaced as well, so that nothing escapes the count. The chunks
// the class pools map from the system count too, whole, as blocks of their
// size: a huge page is resident in whole once touched.
#include "AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "kernel/identity/SlabSource.h"

namespace {
// The totals start from constants, so they are already valid when static initializers of other
// translation units call operator new.
std::uint64_t gAllocations = 0;
std::uint64_t gBytes = 0;
// Signed, because a probe that sees more bytes freed than allocated has to report a negative
// difference.
std::int64_t gLive = 0;
std::uint64_t gFailAt = 0; // the count of the allocation that fails; 0 none

// Adds the usable size rather than the requested one, since release() can ask the heap for the
// same figure again and subtract exactly what was added. A null passes through uncounted, so a
// failed allocation leaves the totals alone.
void* counted(void* p) noexcept
{
    if (p) {
        std::size_t const usable = malloc_usable_size(p);
        ++gAllocations;
        gBytes += usable;
        gLive += static_cast<std::int64_t>(usable);
    }
    return p;
}

// Takes blocks from malloc and aligned_alloc alike, as free accepts both. The size has to be read
// before the free, while the block is still valid.
void release(void* p) noexcept
{
    if (!p)
        return;
    gLive -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}

// Compares against the number the next allocation would get: with 10 counted and gFailAt at 11,
// this one fails. A failed allocation is not counted, so without the reset every later one would
// compare equal and fail too.
bool failsNow() noexcept
{
    if (gFailAt == 0 || gAllocations + 1 != gFailAt)
        return false;
    gFailAt = 0;
    return true;
}

void* allocate(std::size_t size) noexcept
{
    if (failsNow())
        return nullptr;
    // malloc(0) may answer null, which operator new would report as out of memory, so an empty
    // request takes one byte.
    return counted(std::malloc(size ? size : 1));
}

void* allocateAligned(std::size_t size, std::align_val_t align) noexcept
{
    if (failsNow())
        return nullptr;
    std::size_t const a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. A size of 0 stays 0 here and takes one whole alignment unit below.
    std::size_t const rounded = (size + a - 1) / a * a;
    return counted(std::aligned_alloc(a, rounded ? rounded : a));
}
} // namespace

namespace qzbench {
// Chunks are added when the count is read and never enter gAllocations, the number failsNow()
// compares with.
std::uint64_t allocationCount() { return gAllocations + Q5X::SlabSource::mapped().chunks; }
std::uint64_t allocatedBytes() { return gBytes + Q5X::SlabSource::mapped().bytes; }
std::int64_t liveBytes() { return gLive + static_cast<std::int64_t>(Q5X::SlabSource::mapped().liveBytes); }
// Turns the relative n into an absolute count: after 10 allocations, n = 3 stores 13, so two
// succeed and the third fails.
void failAllocation(std::uint64_t n) { gFailAt = n == 0 ? 0 : gAllocations + n; }
} // namespace qzbench

void* operator new(std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::nothrow_t const&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align)
{
    if (void* p = allocateAligned(size, align))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    if (void* p = allocateAligned(size, align))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, std::nothrow_t const&) noexcept
{
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, std::nothrow_t const&) noexcept
{
    return allocateAligned(size, align);
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
// The size passed in goes unused: release() must subtract the usable size, which may be larger.
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::nothrow_t const&) noexcept { release(p); }
void operator delete[](void* p, std::nothrow_t const&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, std::nothrow_t const&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, std::nothrow_t const&) noexcept { release(p); }
