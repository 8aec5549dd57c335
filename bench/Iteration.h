#pragma once
// A sequence walked from begin to end as a client would, each element
// handed to the optimizer's barrier; answers how many there were.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "AllocationCounter.h"
#include "BaselineTimings.h"

namespace qzbench {

template <class S>
int iterate(S const& sequence)
{
    int n = 0;
    for (auto const& element : sequence) {
        benchmark::DoNotOptimize(element.get());
        ++n;
    }
    return n;
}

// A union built and walked at every call (makeUnion answers it) against a
// plain list (makeList answers it) that fillList(n) gives as many elements,
// per element: the counters ns_per_element, the allocations of the first
// call and of the others (on average, least and most), and the ratio to the
// list.
template <class MakeUnion, class FillList, class MakeList>
void unionAgainstList(benchmark::State& state, MakeUnion makeUnion, FillList fillList, MakeList makeList)
{
    int elements = 0;
    {
        AllocationProbe const probe;
        elements = iterate(makeUnion());
        state.counters["allocations_first_call"] = static_cast<double>(probe.allocations());
    }
    fillList(elements);
    std::uint64_t total = 0;
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t most = 0;
    double caseNs = 0;
    for (auto _ : state) {
        AllocationProbe const probe;
        auto const start = TimerClock::now();
        benchmark::DoNotOptimize(iterate(makeUnion()));
        caseNs += nsSince(start);
        total += probe.allocations();
        least = std::min(least, probe.allocations());
        most = std::max(most, probe.allocations());
    }
    double const calls = static_cast<double>(state.iterations());
    caseNs /= calls * elements;
    state.counters["allocations_per_call"] = static_cast<double>(total) / calls;
    state.counters["allocations_per_call_least"] = static_cast<double>(least);
    state.counters["allocations_per_call_most"] = static_cast<double>(most);
    auto const baseStart = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k)
        benchmark::DoNotOptimize(iterate(makeList()));
    double const baselineNs = nsSince(baseStart) / (calls * elements);
    state.counters["ns_per_element"] = caseNs;
    reportRatio(state, caseNs, baselineNs);
}

} // namespace qzbench
