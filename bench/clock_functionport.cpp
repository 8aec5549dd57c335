// Costs of function ports and clocks, each next to a baseline run in the
// same benchmark function (ratio_to_baseline = case time per operation /
// baseline time per operation):
//
//   getTask of a function port                getTask of a runnable
//   setBody of a function port (two texts     setBody of a runnable, the same
//     in turn)
//   destroy of a clock spawning n tasks that  new and delete of a task
//     list 10 runnables each (ns_per_task)      identity's size, per task
//
// The port's bodies are the runnable's: the first two should come out near
// 1. The destroy's ns_per_task at n = 10,000 against n = 100 shows its
// growth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentTaskImpl.h"
#include "Batches.h"
#include "BaselineTimings.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;

struct PortWorld {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::SampleTime rate = vlc::SampleTime::create(model, 0.01);
    vlc::Runnable runnable = vlc::Runnable::create(model, rate, "", "C", "fast");
    vlc::FunctionPort port = vlc::FunctionPort::create(model, rate, "", "C", "call");
    vlc::Task task = vlc::Task::create(model, 1, "t");

    PortWorld()
    {
        runnable->setTask(root, task);
        port->setTask(root, task);
    }
};

// The same loop over a port and over a runnable; H is the handle type.
template <class H, class Op>
double loopNs(benchmark::State& state, H const& h, Op op)
{
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(&h);
        op(h, k);
    }
    return nsSince(start) / static_cast<double>(state.iterations());
}

void BM_FunctionPort_GetTask(benchmark::State& state)
{
    PortWorld const w;
    std::uintptr_t sum = 0;
    auto const get = [&](auto const& h, std::int64_t) {
        sum += reinterpret_cast<std::uintptr_t>(h->getTask(w.root).get());
    };
    vlc::FunctionPort const& p = w.port;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&p);
        get(p, 0);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    double const baselineNs = loopNs(state, w.runnable, get);
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_FunctionPort_GetTask);

void BM_FunctionPort_SetBody(benchmark::State& state)
{
    PortWorld const w;
    Q5X::String const texts[2] = {"a = b;", "a = c;"};
    auto const set = [&](auto const& h, std::int64_t k) { h->setBody(w.root, texts[k & 1]); };
    vlc::FunctionPort const& p = w.port;
    std::int64_t k = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&p);
        set(p, k++);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    double const baselineNs = loopNs(state, w.runnable, set);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_FunctionPort_SetBody);

// A fresh model per batch, built and released untimed: one clock spawning
// n tasks, each listing 10 runnables, destroyed in the root deviant.
void BM_Clock_DestroyWithTasks(benchmark::State& state)
{
    constexpr std::size_t kRunnablesPerTask = 10;
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    struct Made {
        Model model;
        vlc::Clock clock;
    };
    Made made;
    qzbench::Batches const b = qzbench::runBatches(
        state,
        [&] {
            made.model = standin::createModel(false);
            Deviant const root = made.model->getRootDeviant();
            made.clock = vlc::Clock::create(made.model, 0.001, 10.0, "c");
            for (std::size_t i = 0; i < n; ++i) {
                vlc::Task const task = vlc::Task::create(made.model, 1, "t");
                made.clock->getSpawnedTasks(root).append(task);
                for (std::size_t j = 0; j < kRunnablesPerTask; ++j)
                    vlc::Runnable::create(made.model)->setTask(root, task);
            }
        },
        [&] { made.clock->destroy(made.model->getRootDeviant()); },
        [&] {
            made.clock = vlc::Clock();
            // The stand-in keeps a model's objects until it is destroyed.
            made.model->destroyModel();
            made.model = Model();
        });
    // runBatches counts kBatch operations per batch; a batch here is n tasks.
    double const perTask = b.nsPerOp * static_cast<double>(qzbench::kBatch) / static_cast<double>(n);
    state.counters["ns_per_task"] = perTask;
    reportRatio(state, perTask,
                qzbench::newAndDeleteNs(sizeof(vlc::NSImplementation::TaskImpl),
                                        state.iterations() * static_cast<std::int64_t>(n)));
}
BENCHMARK(BM_Clock_DestroyWithTasks)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime();

} // namespace
