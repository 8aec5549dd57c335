#pragma once
// Walks over objects that lie all over a large heap (a transaction's
// snapshots, a list's elements) ask for each object a few steps before they
// reach it, so that its cache misses overlap the steps in between instead of
// following one another. Hints only: nothing is read or changed.
#include <cstddef>

namespace Q5X {

// The lines of an object's first bytes, where a counted object keeps its
// vtable pointer and its count.
inline void fetchObjectHeader(void const* object) noexcept
{
    constexpr std::size_t kHeaderBytes = 40;
    auto const* p = static_cast<char const*>(object);
    __builtin_prefetch(p, 1);
    __builtin_prefetch(p + kHeaderBytes - 1, 1);
}

// Calls each(i) for every i in [0, n) in order, after ahead(i + kAhead).
template <std::size_t kAhead, class Ahead, class Each>
void walkFetchingAhead(std::size_t n, Ahead&& ahead, Each&& each)
{
    for (std::size_t i = 0; i < n && i < kAhead; ++i)
        ahead(i);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n)
            ahead(i + kAhead);
        each(i);
    }
}

} // namespace Q5X
