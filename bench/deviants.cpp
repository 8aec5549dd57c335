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

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "BaselineObjects.h"
#include "DeviantTestObject.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"

namespace {

using Clock = std::chrono::steady_clock;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ObjectIntf;
using testsupport::createThing;
using testsupport::ThingIntf;

double nsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void reportRatio(benchmark::State& state, double caseNs, double baselineNs)
{
    state.counters["ratio_to_baseline"] = baselineNs > 0 ? caseNs / baselineNs : 0.0;
}

template <class T>
void shuffle(std::vector<T>& v, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::shuffle(v.begin(), v.end(), random);
}

// --- reads ---

// A model of 2n objects: the child holds its own state of the first n
// ("held"), none of the other n ("missed"). Built once per size and kept.
struct ReadWorld {
    Model model;
    Deviant root;
    Deviant child;
    std::vector<ThingIntf*> held;
    std::vector<ThingIntf*> missed;
};

ReadWorld& readWorld(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<ReadWorld>> cache;
    std::unique_ptr<ReadWorld>& slot = cache[n];
    if (!slot) {
        slot = std::make_unique<ReadWorld>();
        ReadWorld& w = *slot;
        w.model = standin::createModel(false);
        w.root = w.model->getRootDeviant();
        w.child = w.model->createDeviant(false);
        for (std::size_t i = 0; i < 2 * n; ++i) {
            // The model's object list keeps each object alive.
            ThingIntf* p = createThing(w.model, w.root, static_cast<int>(i)).get();
            if (i < n) {
                p->setValue(w.child, static_cast<int>(i));
                w.held.push_back(p);
            } else {
                w.missed.push_back(p);
            }
        }
        shuffle(w.held, n);
        shuffle(w.missed, n + 1);
    }
    return *slot;
}

// The same owners as keys of a plain map, filled as the child's table is.
using StateMap = std::unordered_map<Q5X::NSInterface::ClassObjectIntf const*, ObjectIntf*>;

StateMap const& stateMap(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<StateMap>> cache;
    std::unique_ptr<StateMap>& slot = cache[n];
    if (!slot) {
        ReadWorld const& w = readWorld(n);
        slot = std::make_unique<StateMap>();
        for (ThingIntf* p : w.held)
            slot->emplace(p, w.child.getStateOfObject(p));
    }
    return *slot;
}

// unordered_map find plus a field read, as BM_Baseline_MapFindRead does.
struct FieldMap {
    std::unordered_map<std::uint64_t, qzbench::Obj> map;
    std::vector<std::uint64_t> keys;
};

FieldMap const& fieldMap(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<FieldMap>> cache;
    std::unique_ptr<FieldMap>& slot = cache[n];
    if (!slot) {
        slot = std::make_unique<FieldMap>();
        std::mt19937_64 random(n);
        slot->map.reserve(n);
        while (slot->map.size() < n) {
            std::uint64_t const key = random();
            if (slot->map.emplace(key, qzbench::Obj{key, static_cast<std::uint32_t>(key & 0xffff), 0.5}).second)
                slot->keys.push_back(key);
        }
        shuffle(slot->keys, n + 2);
    }
    return *slot;
}

double mapFindNs(StateMap const& map, std::vector<ThingIntf*> const& keys, std::int64_t iterations)
{
    std::uintptr_t sum = 0;
    std::size_t i = 0;
    auto const start = Clock::now();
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

double mapFindFieldNs(std::size_t n, std::int64_t iterations)
{
    FieldMap const& data = fieldMap(n);
    std::uint32_t sum = 0;
    std::size_t i = 0;
    auto const start = Clock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        auto it = data.map.find(data.keys[i]);
        sum += it->second.value;
        if (++i == data.keys.size())
            i = 0;
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

void getStateOfObject(benchmark::State& state, bool hit)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    ReadWorld const& w = readWorld(n);
    std::vector<ThingIntf*> const& keys = hit ? w.held : w.missed;
    Deviant const d = w.child;
    std::uintptr_t sum = 0;
    std::size_t i = 0;
    auto const start = Clock::now();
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

void BM_Deviant_RootRead(benchmark::State& state)
{
    ReadWorld const& w = readWorld(1000);
    ThingIntf* p = w.held.front();
    Deviant const d = w.root;
    std::uint32_t sum = 0;
    auto const start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        sum += static_cast<std::uint32_t>(p->getValue(d));
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);

    std::unique_ptr<qzbench::ValueSource> source = qzbench::makeValueSource(42);
    qzbench::ValueSource* q = source.get();
    std::uint32_t baseSum = 0;
    auto const baseStart = Clock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(q);
        baseSum += q->value();
    }
    double const baseNs = nsSince(baseStart) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(baseSum);
    reportRatio(state, caseNs, baseNs);
}
BENCHMARK(BM_Deviant_RootRead);

// Reads through the child, of objects it holds or that it reads through the
// root, in random order over n objects.
void childRead(benchmark::State& state, bool ownState)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    ReadWorld const& w = readWorld(n);
    std::vector<ThingIntf*> const& objects = ownState ? w.held : w.missed;
    Deviant const d = w.child;
    std::uint32_t sum = 0;
    std::size_t i = 0;
    auto const start = Clock::now();
    for (auto _ : state) {
        ThingIntf* p = objects[i];
        benchmark::DoNotOptimize(p);
        sum += static_cast<std::uint32_t>(p->getValue(d));
        if (++i == objects.size())
            i = 0;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, mapFindFieldNs(n, state.iterations()));
}

void BM_Deviant_ChildOwnStateRead(benchmark::State& state) { childRead(state, true); }
void BM_Deviant_ChildFallbackRead(benchmark::State& state) { childRead(state, false); }
BENCHMARK(BM_Deviant_ChildOwnStateRead)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_Deviant_ChildFallbackRead)->Arg(1000)->Arg(1000000);

// --- commit and undo ---

// A model of n objects whose root keeps an undo stack, and two further
// deviants that read through the root. Transactions take their objects in
// a shuffled order, batch after batch.
struct CommitWorld {
    Model model;
    Deviant root;
    Deviant others[2];
    std::vector<ThingIntf*> order;
    std::size_t next = 0;
    int value = 0;
    std::vector<ThingIntf*> batch;

    std::vector<ThingIntf*> const& take(std::size_t k)
    {
        batch.clear();
        for (std::size_t i = 0; i < k; ++i) {
            batch.push_back(order[next]);
            if (++next == order.size())
                next = 0;
        }
        return batch;
    }
};

CommitWorld& commitWorld(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<CommitWorld>> cache;
    std::unique_ptr<CommitWorld>& slot = cache[n];
    if (!slot) {
        slot = std::make_unique<CommitWorld>();
        CommitWorld& w = *slot;
        w.model = Q5X::NSInterface::FactoryIntf::createNewModel();
        w.root = w.model->getRootDeviant();
        w.others[0] = w.model->createDeviant(true);
        w.others[1] = w.model->createDeviant(false);
        for (std::size_t i = 0; i < n; ++i)
            w.order.push_back(createThing(w.model, w.root, static_cast<int>(i)).get());
        shuffle(w.order, n + 3);
    }
    return *slot;
}

enum class Timed { Commit, Undo };

// One transaction of k changed objects in the root: the writes, the commit,
// the undo, then the other deviants read through the root again, so that the
// next batch starts as fresh as this one. Answers the time of the timed step.
double transactionRound(CommitWorld& w, std::size_t k, Timed timed)
{
    std::vector<ThingIntf*> const& objects = w.take(k);
    double ns = 0;
    {
        Q5X::Transaction t(w.root);
        for (ThingIntf* p : objects)
            p->setValue(w.root, ++w.value);
        auto const start = Clock::now();
        t.commit();
        if (timed == Timed::Commit)
            ns = nsSince(start);
    }
    auto const start = Clock::now();
    Q5X::Transaction::undo(w.root);
    if (timed == Timed::Undo)
        ns = nsSince(start);
    for (ThingIntf* p : objects)
        for (Deviant d : w.others)
            p->internal_setDeviation(d, Deviant::FallbackToRoot);
    return ns;
}

void transactionCase(benchmark::State& state, Timed timed)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    std::size_t const k = static_cast<std::size_t>(state.range(1));
    CommitWorld& w = commitWorld(n);
    double total = 0;
    for (auto _ : state) {
        double const ns = transactionRound(w, k, timed);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    double const perObject = total / static_cast<double>(state.iterations()) / static_cast<double>(k);

    // The baseline: the same case in a model of 1,000 objects.
    CommitWorld& small = commitWorld(1000);
    std::int64_t const rounds = std::max<std::int64_t>(1, std::min<std::int64_t>(state.iterations(), 200000 / static_cast<std::int64_t>(k)));
    double baseTotal = 0;
    for (std::int64_t r = 0; r < rounds; ++r)
        baseTotal += transactionRound(small, k, timed);
    double const basePerObject = baseTotal / static_cast<double>(rounds) / static_cast<double>(k);
    state.counters["ns_per_object"] = perObject;
    reportRatio(state, perObject, basePerObject);
}

void BM_Deviant_Commit(benchmark::State& state) { transactionCase(state, Timed::Commit); }
void BM_Deviant_Undo(benchmark::State& state) { transactionCase(state, Timed::Undo); }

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
