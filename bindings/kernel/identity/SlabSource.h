#pragma once
// Where the class pools' slabs come from once a pool has outgrown its first
// few, which come from the heap (so that a program with a few objects of a
// class holds no more than it uses). The rest are carved from chunks of
// 2 MiB, aligned to their size and advised as huge pages where the system
// has them: a large model's creates then fault once per chunk rather than
// once per 4 KiB page, and cells met in a random order share a few TLB
// entries. Every pool shares the chunks, and a chunk goes back to the system
// with its last slab, so a destroyed model gives its memory back.
//
// Chunks come from the system's mappings, which operator new does not see:
// an allocation counter adds mapped() to what it counts. Under the address
// sanitizer they come from operator new instead, so that the leak checker
// scans the objects in them; mapped() then answers nothing.
// No locks: objects are used by one thread at a time.
#include <cstddef>
#include <cstdint>

namespace Q5X {

class SlabSource {
public:
    static constexpr std::size_t kSlabSize = std::size_t(1) << 15;
    static constexpr std::size_t kChunkSize = std::size_t(1) << 21;

    // A slab of kSlabSize aligned to its size; throws std::bad_alloc.
    static void* take();
    // A slab that take() answered.
    static void give(void* slab) noexcept;

    struct Mapped {
        std::uint64_t chunks = 0;    // mapped so far
        std::uint64_t bytes = 0;     // mapped so far
        std::uint64_t liveBytes = 0; // mapped now, in whole chunks
    };
    static Mapped mapped() noexcept;
    // For tests: chunks held now.
    static std::size_t chunkCount() noexcept;
};

} // namespace Q5X
