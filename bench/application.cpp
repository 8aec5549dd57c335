// Costs of applications, each next to a baseline run in the same benchmark
// function (ratio_to_baseline = case time per unit / baseline time per unit):
//
//   destroy of an application holding a      the same for a view of 3,000
//     component view of n objects, in a         objects (the growth per
//     child inside a transaction                object; 1 at 3,000)
//   the undo of that destroy                  the same at 3,000
//   undo of one setName among n applications  the same among 1,000
//   getPackagedElements(d) built and          getModels(d) of as many models,
//     iterated, 10 elements per part and the    built and iterated
//     namespace (ns_per_element; allocations
//     per call, least and most)
//
// Every view is fresh per round; destroys and undos are timed per object.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BaselineTimings.h"
#include "Iteration.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "TransactionRounds.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;

// An application holding about n objects: models of 24 runnables, inports,
// owned parameters and inter-rate data each (96 children), a clock per
// model spawning four tasks that the application lists, and a global
// namespace with a parameter and a data store per model.
struct View {
    Q5X::Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::Application app = vlc::Application::create(model);
    int objects = 2;

    explicit View(int n)
    {
        vlc::Namespace const globals = vlc::Namespace::create(model, "globals");
        app->setGlobalNamespace(root, globals);
        constexpr int kPerModel = 24;
        while (objects < n) {
            vlc::Model const m = vlc::Model::create(model);
            app->getModels(root).append(m);
            for (int k = 0; k < kPerModel; ++k) {
                m->getRunnables(root).append(vlc::Runnable::create(model));
                m->getInports(root).append(vlc::DataPort::create(model));
                m->getOwnedParameters(root).append(vlc::Parameter::create(model));
                m->getInterRateSignals(root).append(vlc::InterRateData::create(model));
            }
            vlc::Clock const clock = vlc::Clock::create(model);
            app->getClocks(root).append(clock);
            for (int k = 0; k < 4; ++k) {
                vlc::Task const task = vlc::Task::create(model);
                clock->getSpawnedTasks(root).append(task);
                app->getTasks(root).append(task);
            }
            globals->getParameters(root).append(vlc::Parameter::create(model));
            globals->getDataStores(root).append(vlc::DataStore::create(model));
            objects += 1 + 4 * kPerModel + 1 + 4 + 2;
        }
    }
};

enum class Step { Destroy, Undo };

// One fresh view of n objects destroyed in a child inside a transaction,
// then undone; the time of the step asked for, per object.
double destroyRound(int n, Step step)
{
    View const v(n);
    Deviant const child = v.model->createDeviant(true);
    auto start = TimerClock::now();
    {
        Q5X::Transaction t(child);
        v.app->destroy(child);
        t.commit();
    }
    double const destroyNs = nsSince(start);
    start = TimerClock::now();
    Q5X::Transaction::undo(child);
    double const undoNs = nsSince(start);
    return (step == Step::Destroy ? destroyNs : undoNs) / static_cast<double>(v.objects);
}

void destroyCase(benchmark::State& state, Step step)
{
    int const n = static_cast<int>(state.range(0));
    double total = 0;
    double base = 0;
    for (auto _ : state) {
        double const ns = destroyRound(n, step);
        base += destroyRound(3000, step);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    double const perObject = total / static_cast<double>(state.iterations());
    state.counters["ns_per_object"] = perObject;
    reportRatio(state, perObject, base / static_cast<double>(state.iterations()));
}

void BM_Application_DestroyInChildTransaction(benchmark::State& state) { destroyCase(state, Step::Destroy); }
void BM_Application_UndoDestroyInChild(benchmark::State& state) { destroyCase(state, Step::Undo); }
BENCHMARK(BM_Application_DestroyInChildTransaction)->Arg(3000)->Arg(30000)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Application_UndoDestroyInChild)->Arg(3000)->Arg(30000)->Iterations(5)->UseManualTime();

// The undo of one renamed application among n.
struct Applications {
    using Object = vlc::NSInterface::ApplicationIntf;
    static Object* create(Q5X::Model const& model, int)
    {
        return vlc::Application::create(model).get(); // the model's object list keeps it
    }
    static void write(Object* p, Deviant d, int value) { p->setName(d, value % 2 ? "odd" : "even"); }
};

void BM_Application_UndoOneSetName(benchmark::State& state)
{
    qzbench::transactionCase<Applications>(state, qzbench::Timed::Undo);
}
BENCHMARK(BM_Application_UndoOneSetName)->Args({1000, 1})->Args({100000, 1})->ArgNames({"objects", "changed"})
    ->UseManualTime();

void BM_Application_PackagedElements(benchmark::State& state)
{
    constexpr int kPerPart = 10;
    Q5X::Model const model = standin::createModel(false);
    Deviant const d = model->getRootDeviant();
    vlc::Application const app = vlc::Application::create(model);
    vlc::Application const baseline = vlc::Application::create(model);
    app->setGlobalNamespace(d, vlc::Namespace::create(model, "globals"));
    // The union takes no element: stored ones go into the root state.
    auto* rootState = static_cast<vlc::NSInterface::ApplicationIntf*>(
        app->internal_getDeviation(d)->cast(vlc::NSInterface::ApplicationIntf::classInfo()));
    for (int k = 0; k < kPerPart; ++k) {
        rootState->getPackagedElements(d).append(Q5X::convertHandle<fnd::PackageableElement>(fnd::ValueType::create(model)));
        app->getModels(d).append(vlc::Model::create(model));
        app->getClocks(d).append(vlc::Clock::create(model));
    }
    qzbench::unionAgainstList(
        state, [&] { return app->getPackagedElements(d); },
        [&](int elements) {
            for (int k = 0; k < elements; ++k)
                baseline->getModels(d).append(vlc::Model::create(model));
        },
        [&] { return baseline->getModels(d); });
}
BENCHMARK(BM_Application_PackagedElements);

} // namespace
