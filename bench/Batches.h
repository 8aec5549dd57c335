#pragma once
// Batches of operations timed one batch at a time, between an untimed
// preparation and an untimed tidying, for cases that make or drop objects
// (creates, destroys, first writes). Each batch counts kBatch operations.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "BaselineTimings.h"

namespace qzbench {

inline constexpr std::int64_t kBatch = 1000;

// The operations timed and the time per operation.
struct Batches {
    std::int64_t done = 0;
    double nsPerOp = 0;
};

// The benchmark's own loop, one batch per iteration, with manual time.
template <class Prepare, class Timed, class Tidy>
Batches runBatches(benchmark::State& state, Prepare prepare, Timed timed, Tidy tidy)
{
    Batches b;
    double total = 0;
    for (auto _ : state) {
        prepare();
        auto const start = TimerClock::now();
        timed();
        double const ns = nsSince(start);
        tidy();
        total += ns;
        state.SetIterationTime(ns * 1e-9);
        b.done += kBatch;
    }
    b.nsPerOp = b.done ? total / static_cast<double>(b.done) : 0.0;
    return b;
}

// Batches of creates, with the heap blocks each create asks for; the
// counters ns_per_create and allocations_per_create report both.
template <class Create, class Tidy>
Batches createBatches(benchmark::State& state, Create create, Tidy tidy)
{
    std::uint64_t allocations = 0;
    Batches const b = runBatches(
        state, [] {},
        [&] {
            std::uint64_t const before = allocationCount();
            create();
            allocations += allocationCount() - before;
        },
        tidy);
    state.counters["ns_per_create"] = b.nsPerOp;
    state.counters["allocations_per_create"] =
        b.done ? static_cast<double>(allocations) / static_cast<double>(b.done) : 0;
    return b;
}

// The same for a baseline in the same benchmark function: as many batches
// as the case ran, outside the benchmark's loop.
template <class Prepare, class Timed, class Tidy>
double batchesNs(std::int64_t done, Prepare prepare, Timed timed, Tidy tidy)
{
    double total = 0;
    for (std::int64_t k = 0; k < done; k += kBatch) {
        prepare();
        auto const start = TimerClock::now();
        timed();
        total += nsSince(start);
        tidy();
    }
    return done ? total / static_cast<double>(done) : 0.0;
}

} // namespace qzbench
