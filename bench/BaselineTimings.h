#pragma once
// Baselines timed inside a case's own benchmark function, with the case's
// number of iterations, so that every case reports its ratio to a baseline
// of the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "BaselineObjects.h"

namespace qzbench {

using TimerClock = std::chrono::steady_clock;

inline double nsSince(TimerClock::time_point start)
{
    return std::chrono::duration<double, std::nano>(TimerClock::now() - start).count();
}

inline void reportRatio(benchmark::State& state, double caseNs, double baselineNs)
{
    state.counters["ratio_to_baseline"] = baselineNs > 0 ? caseNs / baselineNs : 0.0;
    state.counters["baseline_ns"] = baselineNs;
}

// n objects in a map and every key once in random order.
struct FieldMap {
    std::unordered_map<std::uint64_t, Obj> map;
    std::vector<std::uint64_t> keys;
};
FieldMap const& fieldMap(std::size_t n);

// One virtual call returning a field, through a plain pointer.
double virtualCallNs(std::int64_t iterations);
// One virtual call returning a copy of a stored text of the given length.
double virtualTextCopyNs(std::size_t length, std::int64_t iterations);
// An equality of two std::u16string of the given length that hold the same.
double textEqualityNs(std::size_t length, std::int64_t iterations);
// An unordered_map find plus a field read, over n keys in random order.
double mapFindFieldNs(std::size_t n, std::int64_t iterations);
// new of an object of the given size plus a push_back into kept capacity.
double newAndPushBackNs(std::size_t size, std::int64_t iterations);
// new of an object of the given size, then its delete.
double newAndDeleteNs(std::size_t size, std::int64_t iterations);
// Copying n pointers into a new std::vector and a new std::set.
double copyPointersNs(std::size_t n, std::int64_t iterations);
// In a std::set<void*> of n keys: one key erased, then inserted again.
double setEraseInsertNs(std::size_t n, std::int64_t iterations);

} // namespace qzbench
