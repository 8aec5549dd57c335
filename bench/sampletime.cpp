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
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "Batches.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "BaselineTimings.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "ReadRounds.h"
#include "TransactionRounds.h"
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
using qzbench::Batches;
using qzbench::kBatch;
using qzbench::runBatches;

struct SampleTimes {
    using Object = SampleTimeIntf;
    static Object* create(Model const& model, int i) { return SampleTime::create(model, i).get(); }
    static void write(Object* p, Deviant d, int value) { p->setPeriod(d, static_cast<double>(value)); }
    static double read(Object const* p, Deviant d) { return p->getPeriod(d).value(); }
};

// --- reads and plain writes ---

void BM_SampleTime_GetPeriodRoot(benchmark::State& state) { qzbench::rootReadCase<SampleTimes>(state); }
void BM_SampleTime_GetPeriodChildOwnState(benchmark::State& state)
{
    qzbench::childReadCase<SampleTimes>(state, true);
}
void BM_SampleTime_GetPeriodChildFallback(benchmark::State& state)
{
    qzbench::childReadCase<SampleTimes>(state, false);
}
BENCHMARK(BM_SampleTime_GetPeriodRoot);
BENCHMARK(BM_SampleTime_GetPeriodChildOwnState)->Arg(1000)->Arg(100000);
BENCHMARK(BM_SampleTime_GetPeriodChildFallback)->Arg(1000)->Arg(100000);

// In the root without undo stack: the write goes to the root state in place.
void setPeriodCase(benchmark::State& state, bool newValue)
{
    qzbench::ReadWorld<SampleTimes> const& w = qzbench::ReadWorld<SampleTimes>::of(1000);
    SampleTimeIntf* p = w.missed.front();
    Deviant const d = w.root;
    double value = 1.0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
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
        std::mt19937_64 random(7);
        std::shuffle(world->objects.begin(), world->objects.end(), random);
    }
    return *world;
}

// Every object written once in the child, which holds no state of its own
// before; the states go again untimed.
void BM_SampleTime_FirstWriteInChild(benchmark::State& state)
{
    WriteWorld& w = writeWorld();
    Batches const b = runBatches(
        state, [&] { w.value += 1.0; },
        [&] {
            for (SampleTime const& s : w.objects)
                s->setPeriod(w.child, w.value);
        },
        [&] {
            for (SampleTime const& s : w.objects)
                s->internal_setDeviation(w.child, Deviant::FallbackToRoot);
        });
    state.counters["ns_per_write"] = b.nsPerOp;
    reportRatio(state, b.nsPerOp, qzbench::newAndDeleteNs(kStateSize, b.done));
}
BENCHMARK(BM_SampleTime_FirstWriteInChild)->UseManualTime();

// One transaction in the root, which keeps an undo stack, per batch: the
// first write of each object saves its snapshot. Commit and undo untimed.
void BM_SampleTime_WriteInTransactionWithUndo(benchmark::State& state)
{
    WriteWorld& w = writeWorld();
    std::optional<Q5X::Transaction> t;
    Batches const b = runBatches(
        state,
        [&] {
            w.value += 1.0;
            t.emplace(w.root);
        },
        [&] {
            for (SampleTime const& s : w.objects)
                s->setPeriod(w.root, w.value);
        },
        [&] {
            t->commit();
            t.reset();
            Q5X::Transaction::undo(w.root);
            for (SampleTime const& s : w.objects)
                s->internal_setDeviation(w.child, Deviant::FallbackToRoot);
        });
    state.counters["ns_per_write"] = b.nsPerOp;
    reportRatio(state, b.nsPerOp, qzbench::newAndDeleteNs(kStateSize, b.done));
}
BENCHMARK(BM_SampleTime_WriteInTransactionWithUndo)->UseManualTime();

// --- create and destroy ---

// In a model without undo stack; each batch is destroyed and released
// before the next, so the model stays small.
struct Made {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    std::vector<SampleTime> objects;

    Made() { objects.reserve(kBatch); }
    void create()
    {
        for (std::int64_t k = 0; k < kBatch; ++k)
            objects.push_back(SampleTime::create(model));
    }
    void destroy()
    {
        for (SampleTime const& s : objects)
            s->destroy(root);
    }
};

void BM_SampleTime_Create(benchmark::State& state)
{
    Made made;
    Batches const b = qzbench::createBatches(
        state, [&] { made.create(); },
        [&] {
            made.destroy();
            made.objects.clear();
        });
    reportRatio(state, b.nsPerOp, qzbench::newAndPushBackNs(kIdentitySize, b.done));
}
BENCHMARK(BM_SampleTime_Create)->UseManualTime();

// The walkers only: the handles are released untimed.
void BM_SampleTime_Destroy(benchmark::State& state)
{
    Made made;
    Batches const b =
        runBatches(state, [&] { made.create(); }, [&] { made.destroy(); }, [&] { made.objects.clear(); });
    state.counters["ns_per_destroy"] = b.nsPerOp;
    reportRatio(state, b.nsPerOp, qzbench::newAndDeleteNs(kIdentitySize, b.done));
}
BENCHMARK(BM_SampleTime_Destroy)->UseManualTime();

// --- commit and undo ---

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
