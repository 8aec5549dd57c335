// Sample times at scale: creates, destroys, destroyModel, walks and one big
// transaction over 10,000 and 100,000 objects. Every case reports
//   ns_per_object       the time of one object's share of the work
//   ratio_to_baseline   that time over a baseline run in the same function
//   growth              (where the size varies) that time over the same case
//                       at 10,000 objects, run in the same function
//   allocs_per_object   operator new calls per object of the timed work
//   bytes_per_object    heap bytes still held per object after it (usable
//                       block sizes, the model's registry included)
//
//   case                                  baseline
//   create + period + mode                new of the identity's size + new of
//     (default model, outside / inside      the state's size + push_back
//     one transaction)
//   destroy one by one (root with and     the case itself at 10,000 (growth)
//     without undo stack, in creation
//     order and shuffled)
//   destroyModel()                        delete of as many objects of the
//                                           two sizes
//   getPeriod over 100,000 in creation    the hot root read
//     order, 10 passes
//   getPeriod over 100,000 shuffled       one dependent load from each of as
//                                           many shuffled heap blocks of the
//                                           object's size
//   setPeriod over 100,000 in creation    the hot setPeriod
//     order, outside a transaction
//   setPeriod on 100,000 in one           new + copy of the state's size
//     transaction on the undo root, with
//     commit; its undo
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "AllocationCounter.h"
#include "BaselineTimings.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::AllocationProbe;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;
using vlc::SampleTime;
using vlc::SampleTimeMode;
using SampleTimeIntf = vlc::NSInterface::SampleTimeIntf;

constexpr std::size_t kStateSize = sizeof(vlc::NSImplementation::SampleTimeDeviantImpl);
constexpr std::size_t kIdentitySize = sizeof(vlc::NSImplementation::SampleTimeImpl);
constexpr std::size_t kSmall = 10000;
constexpr std::size_t kLarge = 100000;

// One sample time with both attributes set.
SampleTimeIntf* makeSampleTime(Model const& model, Deviant root, std::size_t i)
{
    SampleTime const s = SampleTime::create(model, 0.001 * static_cast<double>(i + 1));
    s->setMode(root, SampleTimeMode::APERIODIC);
    return s.get();
}

void perObjectCounters(benchmark::State& state, double ns, std::size_t objects, std::uint64_t allocations,
                       std::int64_t liveBytes)
{
    double const n = static_cast<double>(objects);
    state.counters["ns_per_object"] = ns;
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / n;
    state.counters["bytes_per_object"] = static_cast<double>(liveBytes) / n;
}

// Runs round(n) as the timed iterations, then answers the mean time per
// object; when n is the large size, growth compares it with as many objects'
// worth of rounds at the small size.
template <class Round>
double timedRounds(benchmark::State& state, std::size_t n, Round round)
{
    double total = 0;
    for (auto _ : state) {
        double const ns = round(n);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    double const perObject = total / static_cast<double>(state.iterations()) / static_cast<double>(n);
    double small = perObject;
    if (n > kSmall) {
        double smallTotal = 0;
        std::size_t const rounds = std::max<std::size_t>(3, n / kSmall);
        for (std::size_t r = 0; r < rounds; ++r)
            smallTotal += round(kSmall);
        small = smallTotal / static_cast<double>(rounds) / static_cast<double>(kSmall);
    }
    state.counters["growth"] = small > 0 ? perObject / small : 0.0;
    return perObject;
}

// --- baselines ---

// The last block a baseline's warm-up round made, kept until after its timed
// round. Made last, it lies at the heap's top, above every block the warm-up
// frees, so the heap cannot trim them away: the timed round takes pages
// already faulted in, as a heap in steady use would, instead of faulting its
// own.
struct HeapGuard {
    std::unique_ptr<char[]> block;
    void keep(std::vector<char*>& made)
    {
        block.reset(made.back());
        made.pop_back();
    }
};

// n identities and states made with new, the identities appended to a growing
// vector, as a registry would; freed untimed (but for what guard keeps).
double newPairsNs(std::size_t n, HeapGuard* guard = nullptr)
{
    std::vector<char*> made;
    std::vector<char*> states;
    states.reserve(n);
    auto const start = TimerClock::now();
    for (std::size_t i = 0; i < n; ++i) {
        char* identity = new char[kIdentitySize];
        char* s = new char[kStateSize];
        benchmark::DoNotOptimize(identity);
        benchmark::DoNotOptimize(s);
        made.push_back(identity);
        states.push_back(s);
    }
    double const ns = nsSince(start);
    if (guard)
        guard->keep(states);
    for (char* p : made)
        delete[] p;
    for (char* p : states)
        delete[] p;
    return ns / static_cast<double>(n);
}

// delete of n identities and n states, made untimed.
double deletePairsNs(std::size_t n)
{
    std::vector<char*> made;
    made.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        made.push_back(new char[kIdentitySize]);
        made.push_back(new char[kStateSize]);
    }
    auto const start = TimerClock::now();
    for (char* p : made) {
        benchmark::DoNotOptimize(p);
        delete[] p;
    }
    return nsSince(start) / static_cast<double>(n);
}

// new of the state's size plus a copy into it, per object; freed untimed
// (but for what guard keeps).
double newAndCopyStatesNs(std::size_t n, HeapGuard* guard = nullptr)
{
    std::vector<char> source(kStateSize, 1);
    std::vector<char*> made;
    made.reserve(n);
    auto const start = TimerClock::now();
    for (std::size_t i = 0; i < n; ++i) {
        char* p = new char[kStateSize];
        std::memcpy(p, source.data(), kStateSize);
        benchmark::DoNotOptimize(p);
        made.push_back(p);
    }
    double const ns = nsSince(start);
    if (guard)
        guard->keep(made);
    for (char* p : made)
        delete[] p;
    return ns / static_cast<double>(n);
}

// --- create, destroy, destroyModel ---

// Arguments: objects, whether the creates share one transaction.
void BM_Scale_Create(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    bool const inTransaction = state.range(1) != 0;
    std::uint64_t allocations = 0;
    std::int64_t live = 0;
    auto round = [&](std::size_t count) {
        Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
        Deviant const root = model->getRootDeviant();
        AllocationProbe const probe;
        auto const start = TimerClock::now();
        {
            std::optional<Q5X::Transaction> t;
            if (inTransaction)
                t.emplace(root);
            for (std::size_t i = 0; i < count; ++i)
                makeSampleTime(model, root, i);
            if (t)
                t->commit();
        }
        double const ns = nsSince(start);
        if (count == n) {
            allocations = probe.allocations();
            live = probe.liveBytesAdded();
        }
        model->destroyModel();
        return ns;
    };
    double const perObject = timedRounds(state, n, round);
    perObjectCounters(state, perObject, n, allocations, live);
    // The baseline's first round faults its heap in; the second, timed,
    // reuses it.
    HeapGuard guard;
    newPairsNs(n, &guard);
    reportRatio(state, perObject, newPairsNs(n));
}
BENCHMARK(BM_Scale_Create)
    ->ArgsProduct({{kSmall, kLarge}, {0, 1}})
    ->ArgNames({"objects", "transaction"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: objects, whether the root keeps an undo stack, whether the
// order is shuffled (else creation order). Destroys every object one by one,
// outside any transaction.
void BM_Scale_Destroy(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    bool const undo = state.range(1) != 0;
    bool const shuffled = state.range(2) != 0;
    std::uint64_t allocations = 0;
    auto round = [&](std::size_t count) {
        Model const model = standin::createModel(undo);
        Deviant const root = model->getRootDeviant();
        std::vector<SampleTime> objects;
        objects.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            objects.emplace_back(makeSampleTime(model, root, i), root);
        std::mt19937_64 random(count);
        if (shuffled)
            std::shuffle(objects.begin(), objects.end(), random);
        AllocationProbe const probe;
        auto const start = TimerClock::now();
        for (SampleTime const& s : objects)
            s->destroy(root);
        double const ns = nsSince(start);
        if (count == n)
            allocations = probe.allocations();
        objects.clear();
        model->destroyModel();
        return ns;
    };
    double const perObject = timedRounds(state, n, round);
    perObjectCounters(state, perObject, n, allocations, 0);
    state.counters["ratio_to_baseline"] = state.counters["growth"];
}
BENCHMARK(BM_Scale_Destroy)
    ->ArgsProduct({{kSmall, kLarge}, {0, 1}, {0, 1}})
    ->ArgNames({"objects", "undo", "shuffled"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Argument: objects, in a default model, without handles kept.
void BM_Scale_DestroyModel(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    std::uint64_t allocations = 0;
    std::int64_t left = 0;
    auto round = [&](std::size_t count) {
        AllocationProbe const before;
        Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
        Deviant const root = model->getRootDeviant();
        for (std::size_t i = 0; i < count; ++i)
            makeSampleTime(model, root, i);
        AllocationProbe const probe;
        auto const start = TimerClock::now();
        model->destroyModel();
        double const ns = nsSince(start);
        if (count == n) {
            allocations = probe.allocations();
            left = before.liveBytesAdded();
        }
        return ns;
    };
    double const perObject = timedRounds(state, n, round);
    // What the model holds after its destruction, per object it had.
    perObjectCounters(state, perObject, n, allocations, left);
    reportRatio(state, perObject, deletePairsNs(n));
}
BENCHMARK(BM_Scale_DestroyModel)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->ArgName("objects")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// --- walks ---

// 100,000 sample times in a default model, in creation order and shuffled.
struct WalkWorld {
    Model model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant root = model->getRootDeviant();
    std::vector<SampleTimeIntf*> inOrder;
    std::vector<SampleTimeIntf*> shuffled;
    std::int64_t liveBytes = 0;

    static WalkWorld& get()
    {
        static std::unique_ptr<WalkWorld> world;
        if (!world) {
            world = std::make_unique<WalkWorld>();
            world->inOrder.reserve(kLarge); // the bench's own list is not the model's memory
            AllocationProbe const probe;
            for (std::size_t i = 0; i < kLarge; ++i)
                world->inOrder.push_back(makeSampleTime(world->model, world->root, i));
            world->liveBytes = probe.liveBytesAdded();
            world->shuffled = world->inOrder;
            std::mt19937_64 random(11);
            std::shuffle(world->shuffled.begin(), world->shuffled.end(), random);
        }
        return *world;
    }
};

// getPeriod of one object over and over, in the same world.
double hotReadNs(std::int64_t iterations)
{
    WalkWorld const& w = WalkWorld::get();
    SampleTimeIntf const* p = w.inOrder.front();
    double sum = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(p);
        sum += p->getPeriod(w.root).value();
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

// One dependent load from each of as many heap blocks of the object's size
// (identity and state), in a shuffled order.
double shuffledBlockLoadNs(std::int64_t iterations)
{
    static std::vector<std::unique_ptr<char[]>> blocks;
    static std::vector<char const*> order;
    if (blocks.empty()) {
        for (std::size_t i = 0; i < kLarge; ++i) {
            blocks.emplace_back(new char[kIdentitySize + kStateSize]);
            std::memset(blocks.back().get(), static_cast<int>(i), kIdentitySize + kStateSize);
            order.push_back(blocks.back().get());
        }
        std::mt19937_64 random(13);
        std::shuffle(order.begin(), order.end(), random);
    }
    std::uint64_t sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        char const* p = order[i];
        benchmark::DoNotOptimize(p);
        std::uint64_t v;
        std::memcpy(&v, p + 8, sizeof v);
        sum += v;
        if (++i == order.size())
            i = 0;
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

template <class Baseline>
void walkCase(benchmark::State& state, std::vector<SampleTimeIntf*> const& objects, Baseline baseline)
{
    WalkWorld const& w = WalkWorld::get();
    Deviant const d = w.root;
    double sum = 0;
    std::size_t i = 0;
    AllocationProbe const probe;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        SampleTimeIntf const* p = objects[i];
        benchmark::DoNotOptimize(p);
        sum += p->getPeriod(d).value();
        if (++i == objects.size())
            i = 0;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    std::uint64_t const allocations = probe.allocations();
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_object"] = caseNs;
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["bytes_per_object"] = static_cast<double>(w.liveBytes) / static_cast<double>(kLarge);
    reportRatio(state, caseNs, baseline(state.iterations()));
}

// Ten passes over every object.
void BM_Scale_GetPeriodInOrder(benchmark::State& state)
{
    walkCase(state, WalkWorld::get().inOrder, hotReadNs);
}
void BM_Scale_GetPeriodShuffled(benchmark::State& state)
{
    walkCase(state, WalkWorld::get().shuffled, shuffledBlockLoadNs);
}
BENCHMARK(BM_Scale_GetPeriodInOrder)->Iterations(10 * kLarge);
BENCHMARK(BM_Scale_GetPeriodShuffled)->Iterations(10 * kLarge);

// setPeriod of one object, a new value every time.
double hotWriteNs(std::int64_t iterations)
{
    WalkWorld const& w = WalkWorld::get();
    SampleTimeIntf* p = w.inOrder.front();
    double value = 0.5;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(p);
        value += 1.0;
        p->setPeriod(w.root, value);
    }
    return nsSince(start) / static_cast<double>(iterations);
}

// Outside any transaction, ten passes; each pass writes a new value.
void BM_Scale_SetPeriodInOrder(benchmark::State& state)
{
    WalkWorld const& w = WalkWorld::get();
    double value = 1.0;
    std::size_t i = 0;
    AllocationProbe const probe;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        SampleTimeIntf* p = w.inOrder[i];
        benchmark::DoNotOptimize(p);
        p->setPeriod(w.root, value);
        if (++i == w.inOrder.size()) {
            i = 0;
            value += 1.0;
        }
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    state.counters["ns_per_object"] = caseNs;
    state.counters["allocs_per_object"] =
        static_cast<double>(probe.allocations()) / static_cast<double>(state.iterations());
    reportRatio(state, caseNs, hotWriteNs(state.iterations()));
}
BENCHMARK(BM_Scale_SetPeriodInOrder)->Iterations(10 * kLarge);

// --- one transaction over every object ---

// One transaction on the undo root that changes every object, committed; then
// its undo. Times the writes with the commit, or the undo.
void transactionRound(WalkWorld& w, bool timeUndo, double& ns, std::uint64_t& allocations, std::int64_t& held)
{
    static double value = 1000.0;
    value += 1.0;
    {
        AllocationProbe const probe;
        auto const start = TimerClock::now();
        Q5X::Transaction t(w.root);
        for (SampleTimeIntf* p : w.inOrder)
            p->setPeriod(w.root, value);
        t.commit();
        if (!timeUndo) {
            ns = nsSince(start);
            allocations = probe.allocations();
            held = probe.liveBytesAdded();
        }
    }
    AllocationProbe const probe;
    auto const start = TimerClock::now();
    Q5X::Transaction::undo(w.root);
    if (timeUndo) {
        ns = nsSince(start);
        allocations = probe.allocations();
        held = probe.liveBytesAdded();
    }
}

void transactionCase(benchmark::State& state, bool timeUndo)
{
    WalkWorld& w = WalkWorld::get();
    std::uint64_t allocations = 0;
    std::int64_t held = 0;
    double total = 0;
    for (auto _ : state) {
        double ns = 0;
        transactionRound(w, timeUndo, ns, allocations, held);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    double const perObject = total / static_cast<double>(state.iterations()) / static_cast<double>(kLarge);
    // bytes_per_object: what the committed transaction keeps for its undo,
    // or, for the undo, what the undo gives back (negative).
    perObjectCounters(state, perObject, kLarge, allocations, held);
    HeapGuard guard;
    newAndCopyStatesNs(kLarge, &guard);
    reportRatio(state, perObject, newAndCopyStatesNs(kLarge));
}

void BM_Scale_TransactionSetPeriodCommit(benchmark::State& state) { transactionCase(state, false); }
void BM_Scale_TransactionUndo(benchmark::State& state) { transactionCase(state, true); }
BENCHMARK(BM_Scale_TransactionSetPeriodCommit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scale_TransactionUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
