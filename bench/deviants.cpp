// Costs of the deviants and the deviation table, each next to a baseline run
// in the same benchmark function, so that every run reports its own
// ratio_to_baseline (case time per operation / baseline time per operation).
//
//   getStateOfObject hit/miss     std::unordered_map find, same keys, same size
//   read through the root         a virtual call returning a field
//   read through a child          unordered_map find plus field read, same size
//   commit / undo per object      the same case in a model of 1,000 objects
//
// Reads follow the baselines' rule: DoNotOptimize(p) makes the object opaque
// each iteration and the values read are summed into one total.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BaselineTimings.h"
#include "DeviantTestObject.h"
#include "ReadRounds.h"
#include "TransactionRounds.h"

namespace {

using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ObjectIntf;
using testsupport::ThingIntf;

struct Things {
    using Object = ThingIntf;
    // The model's object list keeps each object alive.
    static Object* create(Model const& model, int i)
    {
        return testsupport::createThing(model, model->getRootDeviant(), i).get();
    }
    static void write(Object* p, Deviant d, int value) { p->setValue(d, value); }
    static double read(Object const* p, Deviant d) { return p->getValue(d); }
};

using ReadWorld = qzbench::ReadWorld<Things>;

// --- the deviation table ---

// The same owners as keys of a plain map, filled as the child's table is.
using StateMap = std::unordered_map<Q5X::NSInterface::ClassObjectIntf const*, ObjectIntf*>;

StateMap const& stateMap(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<StateMap>> cache;
    std::unique_ptr<StateMap>& slot = cache[n];
    if (!slot) {
        ReadWorld const& w = ReadWorld::of(n);
        slot = std::make_unique<StateMap>();
        for (ThingIntf* p : w.held)
            slot->emplace(p, w.child.getStateOfObject(p));
    }
    return *slot;
}

double mapFindNs(StateMap const& map, std::vector<ThingIntf*> const& keys, std::int64_t iterations)
{
    std::uintptr_t sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        Q5X::NSInterface::ClassObjectIntf const* key = keys[i];
        benchmark::DoNotOptimize(key);
        auto it = map.find(key);
        sum += reinterpret_cast<std::uintptr_t>(it == map.end() ? nullptr : it->second);
        if (++i == keys.size())
            i = 0;
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

void getStateOfObject(benchmark::State& state, bool hit)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    ReadWorld const& w = ReadWorld::of(n);
    std::vector<ThingIntf*> const& keys = hit ? w.held : w.missed;
    Deviant const d = w.child;
    std::uintptr_t sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        ThingIntf* p = keys[i];
        benchmark::DoNotOptimize(p);
        sum += reinterpret_cast<std::uintptr_t>(d.getStateOfObject(p));
        if (++i == keys.size())
            i = 0;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, mapFindNs(stateMap(n), keys, state.iterations()));
}

void BM_Deviant_GetStateOfObject_Hit(benchmark::State& state) { getStateOfObject(state, true); }
void BM_Deviant_GetStateOfObject_Miss(benchmark::State& state) { getStateOfObject(state, false); }
BENCHMARK(BM_Deviant_GetStateOfObject_Hit)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_Deviant_GetStateOfObject_Miss)->Arg(1000)->Arg(1000000);

// --- reads ---

void BM_Deviant_RootRead(benchmark::State& state) { qzbench::rootReadCase<Things>(state); }
BENCHMARK(BM_Deviant_RootRead);

// Reads through the child, of objects it holds or that it reads through the
// root, in random order over n objects.
void BM_Deviant_ChildOwnStateRead(benchmark::State& state) { qzbench::childReadCase<Things>(state, true); }
void BM_Deviant_ChildFallbackRead(benchmark::State& state) { qzbench::childReadCase<Things>(state, false); }
BENCHMARK(BM_Deviant_ChildOwnStateRead)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_Deviant_ChildFallbackRead)->Arg(1000)->Arg(1000000);

// --- commit and undo ---

void BM_Deviant_Commit(benchmark::State& state) { qzbench::transactionCase<Things>(state, qzbench::Timed::Commit); }
void BM_Deviant_Undo(benchmark::State& state) { qzbench::transactionCase<Things>(state, qzbench::Timed::Undo); }

void transactionArgs(benchmark::internal::Benchmark* b)
{
    for (std::int64_t n : {1000, 100000})
        for (std::int64_t k : {1, 100, 1000})
            b->Args({n, k});
    b->ArgNames({"objects", "changed"})->UseManualTime();
}
BENCHMARK(BM_Deviant_Commit)->Apply(transactionArgs);
BENCHMARK(BM_Deviant_Undo)->Apply(transactionArgs);

} // namespace
