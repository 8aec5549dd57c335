// The bench program's operator new: malloc plus one count. Replacing it here
// counts the library's allocations too.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::uint64_t gAllocations = 0;
}

namespace qzbench {
std::uint64_t allocationCount() { return gAllocations; }
} // namespace qzbench

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    ++gAllocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::nothrow_t const&) noexcept { std::free(p); }
