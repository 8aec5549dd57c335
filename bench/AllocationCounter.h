#pragma once
// What the process has asked of operator new so far (the bench program
// replaces it with a counting one): how many blocks, how many bytes in all,
// and how many bytes are still held. Bytes are the heap's usable sizes of the
// blocks, so that the rounding of every block counts; the pools' chunks
// mapped from the system count as blocks of their whole size.
#include <cstdint>

namespace qzbench {

std::uint64_t allocationCount();
std::uint64_t allocatedBytes();
std::int64_t liveBytes();

// For tests: the n-th operator new from now (1 the next) fails, throwing
// std::bad_alloc; 0 lets every allocation succeed again. Chunk mappings
// neither fail here nor count towards n.
void failAllocation(std::uint64_t n);

// The counts between its construction and now.
class AllocationProbe {
public:
    AllocationProbe() : fCount(allocationCount()), fBytes(allocatedBytes()), fLive(liveBytes()) {}
    std::uint64_t allocations() const { return allocationCount() - fCount; }
    std::uint64_t bytes() const { return allocatedBytes() - fBytes; }
    std::int64_t liveBytesAdded() const { return liveBytes() - fLive; }

private:
    std::uint64_t fCount;
    std::uint64_t fBytes;
    std::int64_t fLive;
};

} // namespace qzbench
