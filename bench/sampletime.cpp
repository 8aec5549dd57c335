// Costs of SampleTime, each next to a baseline run in the same benchmark
// function, so that every run reports its own ratio_to_baseline (case time
// per operation / baseline time per operation):
//
//   getPeriod in the root               a virtual call returning a field
//   getPeriod in a child, with and      an unordered_map find plus a field
//     without a state of its own          read, over as many keys
//   setPeriod, new and same value       a virtual call returning a field
//   first write in a child, write in    new and delete of an object of the
//     a transaction with undo             state's size (the copy each makes)
//   SampleTime::create                  new of an object of the identity's
//                                         size plus a vector push_back
//   destroy                             new and delete of such an object
//   commit / undo per changed object    the same case in a model of 1,000
//
// Reads follow the baselines' rule: DoNotOptimize(p) makes the object
// opaque each iteration and the values read are summed into one total.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "../metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "AllocationCounter.h"
#include "BaselineTimings.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "TransactionRounds.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;
using vlc::SampleTime;
using SampleTimeIntf = vlc::NSInterface::SampleTimeIntf;

constexpr std::size_t kStateSize = sizeof(vlc::NSImplementation::SampleTimeDeviantImpl);
constexpr std::size_t kIdentitySize = sizeof(vlc::NSImplementation::SampleTimeImpl);
constexpr std::int64_t kBatch = 1000;

template <class T>
void shuffle(std::vector<T>& v, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::shuffle(v.begin(), v.end(), random);
}

// --- reads and plain writes ---

// A model of 2n sample times: the child holds its own state of the first n
// ("held"), none of the other n ("missed"). Built once per size and kept.
struct ReadWorld {
    Model model;
    Deviant root;
    Deviant child;
    std::vector<SampleTime> held;
    std::vector<SampleTime> missed;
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
            SampleTime const s = SampleTime::create(w.model, static_cast<double>(i));
            if (i < n) {
                s->setPeriod(w.child, static_cast<double>(i) + 0.5);
                w.held.push_back(s);
            } else {
                w.missed.push_back(s);
            }
        }
        shuffle(w.held, n);
        shuffle(w.missed, n + 1);
    }
    return *slot;
}

void BM_SampleTime_GetPeriodRoot(benchmark::State& state)
{
    ReadWorld const& w = readWorld(1000);
    SampleTime const& s = w.held.front();
    Deviant const d = w.root;
    double sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        SampleTimeIntf* p = s.get();
        benchmark::DoNotOptimize(p);
        sum += p->getPeriod(d).value();
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, qzbench::virtualCallNs(state.iterations()));
}
BENCHMARK(BM_SampleTime_GetPeriodRoot);

void childRead(benchmark::State& state, bool ownState)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    ReadWorld const& w = readWorld(n);
    std::vector<SampleTime> const& objects = ownState ? w.held : w.missed;
    Deviant const d = w.child;
    double sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        SampleTimeIntf* p = objects[i].get();
        benchmark::DoNotOptimize(p);
        sum += p->getPeriod(d).value();
        if (++i == objects.size())
            i = 0;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, qzbench::mapFindFieldNs(n, state.iterations()));
}

void BM_SampleTime_GetPeriodChildOwnState(benchmark::State& state) { childRead(state, true); }
void BM_SampleTime_GetPeriodChildFallback(benchmark::State& state) { childRead(state, false); }
BENCHMARK(BM_SampleTime_GetPeriodChildOwnState)->Arg(1000)->Arg(100000);
BENCHMARK(BM_SampleTime_GetPeriodChildFallback)->Arg(1000)->Arg(100000);

// In the root without undo stack: the write goes to the root state in place.
void setPeriodCase(benchmark::State& state, bool newValue)
{
    ReadWorld const& w = readWorld(1000);
    SampleTime const& s = w.missed.front();
    Deviant const d = w.root;
    double value = 1.0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        SampleTimeIntf* p = s.get();
        benchmark::DoNotOptimize(p);
        if (newValue)
            value += 1.0;
        p->setPeriod(d, value);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    reportRatio(state, caseNs, qzbench::virtualCallNs(state.iterations()));
}

void BM_SampleTime_SetPeriodNewValue(benchmark::State& state) { setPeriodCase(state, true); }
void BM_SampleTime_SetPeriodSameValue(benchmark::State& state) { setPeriodCase(state, false); }
BENCHMARK(BM_SampleTime_SetPeriodNewValue);
BENCHMARK(BM_SampleTime_SetPeriodSameValue);

// --- writes that copy a state ---

// 1,000 sample times; batches take them in a shuffled order.
struct WriteWorld {
    Model model;
    Deviant root;
    Deviant child;
    std::vector<SampleTime> objects;
    double value = 0;
};

WriteWorld& writeWorld()
{
    static std::unique_ptr<WriteWorld> world;
    if (!world) {
        world = std::make_unique<WriteWorld>();
        world->model = Q5X::NSInterface::FactoryIntf::createNewModel();
        world->root = world->model->getRootDeviant();
        world->child = world->model->createDeviant(false);
        for (std::int64_t i = 0; i < kBatch; ++i)
            world->objects.push_back(SampleTime::create(world->model, 1.0));
        shuffle(world->objects, 7);
    }
    return *world;
}

// Each batch writes every object once in the child, which has no state of
// its own before; the states go again untimed.
void BM_SampleTime_FirstWriteInChild(benchmark::State& state)
{
    WriteWorld& w = writeWorld();
    std::int64_t done = 0;
    double total = 0;
    for (auto _ : state) {
        w.value += 1.0;
        auto const start = TimerClock::now();
        for (SampleTime const& s : w.objects)
            s->setPeriod(w.child, w.value);
        double const ns = nsSince(start);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
        done += kBatch;
        for (SampleTime const& s : w.objects)
            s->internal_setDeviation(w.child, Deviant::FallbackToRoot);
    }
    double const perWrite = total / static_cast<double>(done);
    state.counters["ns_per_write"] = perWrite;
    reportRatio(state, perWrite, qzbench::newAndDeleteNs(kStateSize, done));
}
BENCHMARK(BM_SampleTime_FirstWriteInChild)->UseManualTime();

// Each batch is one transaction in the root, which keeps an undo stack: the
// first write of each object saves its snapshot. Commit and undo untimed.
void BM_SampleTime_WriteInTransactionWithUndo(benchmark::State& state)
{
    WriteWorld& w = writeWorld();
    std::int64_t done = 0;
    double total = 0;
    for (auto _ : state) {
        w.value += 1.0;
        double ns = 0;
        {
            Q5X::Transaction t(w.root);
            auto const start = TimerClock::now();
            for (SampleTime const& s : w.objects)
                s->setPeriod(w.root, w.value);
            ns = nsSince(start);
            t.commit();
        }
        Q5X::Transaction::undo(w.root);
        for (SampleTime const& s : w.objects)
            s->internal_setDeviation(w.child, Deviant::FallbackToRoot);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
        done += kBatch;
    }
    double const perWrite = total / static_cast<double>(done);
    state.counters["ns_per_write"] = perWrite;
    reportRatio(state, perWrite, qzbench::newAndDeleteNs(kStateSize, done));
}
BENCHMARK(BM_SampleTime_WriteInTransactionWithUndo)->UseManualTime();

// --- create and destroy ---

// Batches of 1,000 in a model without undo stack; each batch is destroyed
// and released untimed, so the model stays small.
void BM_SampleTime_Create(benchmark::State& state)
{
    Model const model = standin::createModel(false);
    Deviant const root = model->getRootDeviant();
    std::vector<SampleTime> made;
    made.reserve(kBatch);
    std::int64_t done = 0;
    std::uint64_t allocations = 0;
    double total = 0;
    for (auto _ : state) {
        std::uint64_t const before = qzbench::allocationCount();
        auto const start = TimerClock::now();
        for (std::int64_t k = 0; k < kBatch; ++k)
            made.push_back(SampleTime::create(model));
        double const ns = nsSince(start);
        allocations += qzbench::allocationCount() - before;
        total += ns;
        state.SetIterationTime(ns * 1e-9);
        done += kBatch;
        for (SampleTime const& s : made)
            s->destroy(root);
        made.clear();
    }
    double const perCreate = total / static_cast<double>(done);
    state.counters["ns_per_create"] = perCreate;
    state.counters["allocations_per_create"] = static_cast<double>(allocations) / static_cast<double>(done);
    reportRatio(state, perCreate, qzbench::newAndPushBackNs(kIdentitySize, done));
}
BENCHMARK(BM_SampleTime_Create)->UseManualTime();

void BM_SampleTime_Destroy(benchmark::State& state)
{
    Model const model = standin::createModel(false);
    Deviant const root = model->getRootDeviant();
    std::vector<SampleTime> made;
    made.reserve(kBatch);
    std::int64_t done = 0;
    double total = 0;
    for (auto _ : state) {
        for (std::int64_t k = 0; k < kBatch; ++k)
            made.push_back(SampleTime::create(model));
        auto const start = TimerClock::now();
        for (SampleTime const& s : made)
            s->destroy(root);
        double const ns = nsSince(start);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
        done += kBatch;
        made.clear();
    }
    double const perDestroy = total / static_cast<double>(done);
    state.counters["ns_per_destroy"] = perDestroy;
    reportRatio(state, perDestroy, qzbench::newAndDeleteNs(kIdentitySize, done));
}
BENCHMARK(BM_SampleTime_Destroy)->UseManualTime();

// --- commit and undo ---

struct SampleTimes {
    using Object = SampleTimeIntf;
    static Object* create(Model const& model, int) { return SampleTime::create(model, 1.0).get(); }
    static void write(Object* p, Deviant d, int value) { p->setPeriod(d, static_cast<double>(value)); }
};

void BM_SampleTime_Commit(benchmark::State& state)
{
    qzbench::transactionCase<SampleTimes>(state, qzbench::Timed::Commit);
}
void BM_SampleTime_Undo(benchmark::State& state) { qzbench::transactionCase<SampleTimes>(state, qzbench::Timed::Undo); }

void transactionArgs(benchmark::internal::Benchmark* b)
{
    for (std::int64_t n : {1000, 100000})
        b->Args({n, 1000});
    b->ArgNames({"objects", "changed"})->UseManualTime();
}
BENCHMARK(BM_SampleTime_Commit)->Apply(transactionArgs);
BENCHMARK(BM_SampleTime_Undo)->Apply(transactionArgs);

} // namespace
