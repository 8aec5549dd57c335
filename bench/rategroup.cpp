// Costs of the rate-group links, each next to a baseline run in the same
// benchmark function (ratio_to_baseline = case time per operation /
// baseline time per operation):
//
//   getTask through a handle in the root      getPeriod of a sample time
//   reflective getSingleValued of a port's    getRunnable plus its conversion
//     runnable (id 1)                           to a Q5X::Object
//   setRunnable moving the last port of one   erase plus insert in a
//     runnable's list to another, both          std::set<void*> of that size
//     holding n ports
//   setRunnable moving the first port         the same (reported only: the
//                                               erase moves every later entry)
//   destroy of a runnable with n data ports   new and delete of 64 bytes, per
//     (ns_per_port)                             port
//
// Reads follow the baselines' rule: DoNotOptimize(p) makes the object opaque
// each iteration and what is read is summed into one total.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Batches.h"
#include "BaselineTimings.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;

struct LinkWorld {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::SampleTime rate = vlc::SampleTime::create(model, 0.01);
    vlc::Runnable runnable = vlc::Runnable::create(model, rate, "", "C", "fast");
    vlc::Task task = vlc::Task::create(model, 1, "t");
    vlc::DataPort port = vlc::DataPort::create(model);

    LinkWorld()
    {
        runnable->setTask(root, task);
        port->setRunnable(root, runnable);
    }
};

void BM_Runnable_GetTaskRoot(benchmark::State& state)
{
    LinkWorld const w;
    vlc::Runnable const& r = w.runnable;
    std::uintptr_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&r);
        sum += reinterpret_cast<std::uintptr_t>(r->getTask(w.root).get());
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    vlc::SampleTime const& s = w.rate;
    double total = 0;
    auto const baseStart = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(&s);
        total += s->getPeriod(w.root).value();
    }
    double const baselineNs = nsSince(baseStart) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(total);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_Runnable_GetTaskRoot);

void BM_DataPort_ReflectiveGetRunnable(benchmark::State& state)
{
    LinkWorld const w;
    auto* object = Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(w.port.get());
    Q5X::IntrospectiveMethods const& table = vlc::NSInterface::DataPortIntf::sIntrospectiveMethods;
    std::uintptr_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object);
        sum += reinterpret_cast<std::uintptr_t>(table.getSingleValued(object, w.root, 1).get());
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    vlc::NSInterface::DataPortIntf const* p = w.port.get();
    auto const baseStart = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(p);
        sum += reinterpret_cast<std::uintptr_t>(Q5X::convertHandle<Q5X::Object>(p->getRunnable(w.root)).get());
    }
    double const baselineNs = nsSince(baseStart) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_DataPort_ReflectiveGetRunnable);

// Two runnables holding n ports each, built once per size and kept.
struct MoveWorld {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::Runnable a = vlc::Runnable::create(model);
    vlc::Runnable b = vlc::Runnable::create(model);
    std::vector<vlc::DataPort> ports;

    explicit MoveWorld(std::size_t n)
    {
        for (std::size_t i = 0; i < 2 * n; ++i) {
            ports.push_back(vlc::DataPort::create(model));
            ports.back()->setRunnable(root, i < n ? a : b);
        }
    }
};

// Each iteration moves one port to the other runnable and back, so both
// lists keep their size; first picks the port at the front of a's list.
void moveCase(benchmark::State& state, bool first)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    MoveWorld w(n);
    vlc::DataPort const port = first ? w.ports.front() : w.ports[n - 1];
    auto const start = TimerClock::now();
    for (auto _ : state) {
        port->setRunnable(w.root, w.b);
        port->setRunnable(w.root, w.a);
        if (first) {
            // Back to the front: the case times the erase at the front.
            state.PauseTiming();
            w.a->getDataPortsWithoutAssociation(w.root).remove(port);
            w.a->getDataPortsWithoutAssociation(w.root)->generic_insertAt(w.root, 0, Q5X::toGenericRef(port));
            state.ResumeTiming();
        }
    }
    double const caseNs = nsSince(start) / static_cast<double>(2 * state.iterations());
    state.counters["ns_per_move"] = caseNs;
    reportRatio(state, caseNs, qzbench::setEraseInsertNs(n, state.iterations()));
}

void BM_DataPort_MoveLastPort(benchmark::State& state) { moveCase(state, false); }
BENCHMARK(BM_DataPort_MoveLastPort)->Arg(10)->Arg(1000)->Arg(10000);
void BM_DataPort_MoveFirstPort(benchmark::State& state) { moveCase(state, true); }
BENCHMARK(BM_DataPort_MoveFirstPort)->Arg(10)->Arg(1000)->Arg(10000);

// A fresh model per batch, built and released untimed: one runnable with n
// ports, destroyed.
void BM_Runnable_DestroyWithPorts(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    struct Made {
        Model model;
        vlc::Runnable runnable;
        std::vector<vlc::DataPort> ports;
    };
    Made made;
    qzbench::Batches const b = qzbench::runBatches(
        state,
        [&] {
            made.model = standin::createModel(false);
            Deviant const root = made.model->getRootDeviant();
            made.runnable = vlc::Runnable::create(made.model);
            for (std::size_t i = 0; i < n; ++i) {
                made.ports.push_back(vlc::DataPort::create(made.model));
                made.ports.back()->setRunnable(root, made.runnable);
            }
        },
        [&] { made.runnable->destroy(made.model->getRootDeviant()); },
        [&] {
            made.ports.clear();
            made.runnable = vlc::Runnable();
            // The stand-in keeps a model's objects until it is destroyed.
            made.model->destroyModel();
            made.model = Model();
        });
    // runBatches counts kBatch operations per batch; a batch here is n ports.
    double const perPort = b.nsPerOp * static_cast<double>(qzbench::kBatch) / static_cast<double>(n);
    state.counters["ns_per_port"] = perPort;
    reportRatio(state, perPort, qzbench::newAndDeleteNs(64, state.iterations() * static_cast<std::int64_t>(n)));
}
BENCHMARK(BM_Runnable_DestroyWithPorts)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime();

} // namespace
