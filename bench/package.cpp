// The whole package at scale: an application of n objects, its global
// namespace, one model and groups of a sample time, a runnable with its
// task, two data ports, a function port, a data store (in the namespace)
// and an inter-rate data, with one clock per hundred tasks, all linked.
// Each step is timed per object at n = 100,000 and reported with its ratio
// to the same step at 10,000 (1.0 is linear):
//   build      create every object, set its values and link it; the
//              objects are made by the typed functions (WholeTyped) or by
//              name at the model's factory (WholeByName)
//   walk       every object of the model's object list, every property of
//              its package classes, read through the reflective tables
//   change     1% of the objects changed in a child deviant with an undo
//              stack, inside a transaction (per changed object)
//   commit     that transaction's commit (per changed object)
//   undo       its undo (per changed object)
//   destroy    the application and the sample times, in the root
// and bytes_per_object: the heap still held per object after the build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BaselineTimings.h"
#include "ObservedState.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::nsSince;
using qzbench::TimerClock;
using Q5X::Deviant;

constexpr int kGroupSize = 8;
constexpr int kTasksPerClock = 100;

// What the steps after the build need.
struct Scene {
    Q5X::Model model;
    Deviant root;
    vlc::Application app;
    vlc::Namespace globals;
    vlc::Model top;
    std::vector<vlc::SampleTime> sampleTimes;
    std::vector<vlc::Runnable> runnables;
    std::vector<vlc::Task> tasks;
    std::vector<vlc::DataPort> ports;
    std::vector<vlc::DataStore> stores;
    std::vector<vlc::Clock> clocks;
    vlc::Factory factory;
    int objects = 0;
};

// Objects made by the typed create functions.
struct Typed {
    template <class X>
    X make(Scene const& a, char const*) const
    {
        return X::create(a.model);
    }
};

// Objects made by their short names at the model's factory, with fresh
// ids. Each class is made under one name, so that its text is built once.
struct ByName {
    template <class X>
    X make(Scene const& a, char const* name) const
    {
        static Q5X::String const type(name);
        return Q5X::convertHandle<X>(a.factory->createFromString(a.root, type));
    }
};

// The scene's objects from Maker, then their values and links through the
// typed setters and lists, the same for every maker.
template <class Maker>
void build(Scene& a, int n, Maker const& maker)
{
    Deviant const d = a.root;
    a.globals = maker.template make<vlc::Namespace>(a, "Namespace");
    a.app = maker.template make<vlc::Application>(a, "Application");
    a.app->setGlobalNamespace(d, a.globals);
    a.top = maker.template make<vlc::Model>(a, "Model");
    a.app->getModels(d).append(a.top);
    int const groups = n / kGroupSize;
    for (int g = 0; g < groups; ++g) {
        if (g % kTasksPerClock == 0) {
            vlc::Clock const c = maker.template make<vlc::Clock>(a, "Clock");
            c->setTickSize(d, 0.001);
            c->setLifeSpan(d, 10.0);
            a.clocks.push_back(c);
            a.app->getClocks(d).append(c);
        }
        vlc::SampleTime const st = maker.template make<vlc::SampleTime>(a, "SampleTime");
        st->setPeriod(d, 0.01);
        vlc::Runnable const r = maker.template make<vlc::Runnable>(a, "Runnable");
        r->setSampleTime(d, st);
        r->setBody(d, "step();");
        vlc::Task const t = maker.template make<vlc::Task>(a, "Task");
        t->setPriority(d, g % 50);
        r->setTask(d, t);
        a.clocks.back()->getSpawnedTasks(d).append(t);
        a.app->getTasks(d).append(t);
        vlc::DataPort const in = maker.template make<vlc::DataPort>(a, "DataPort");
        vlc::DataPort const out = maker.template make<vlc::DataPort>(a, "DataPort");
        in->setRunnable(d, r);
        out->setRunnable(d, r);
        vlc::FunctionPort const fp = maker.template make<vlc::FunctionPort>(a, "FunctionPort");
        r->getFunctionPorts(d).append(fp);
        vlc::DataStore const ds = maker.template make<vlc::DataStore>(a, "DataStore");
        ds->setWriterGroup(d, r);
        vlc::InterRateData const ird = maker.template make<vlc::InterRateData>(a, "InterRateData");
        ird->setWriterGroup(d, r);
        ird->setReaderGroup(d, a.runnables.empty() ? r : a.runnables.back());
        a.top->getRunnables(d).append(r);
        a.top->getInports(d).append(in);
        a.top->getOutports(d).append(out);
        a.top->getInterRateSignals(d).append(ird);
        a.top->getSampleTimes(d).append(st);
        a.top->getGlobalDataStores(d).append(ds);
        a.globals->getDataStores(d).append(ds);
        a.sampleTimes.push_back(st);
        a.runnables.push_back(r);
        a.tasks.push_back(t);
        a.ports.push_back(in);
        a.stores.push_back(ds);
    }
    a.objects = 3 + groups * kGroupSize + static_cast<int>(a.clocks.size());
}

// Every property of every object of the model, through the tables; the
// object's class is found from its metaclass.
std::int64_t walk(Scene const& a)
{
    Deviant const d = a.root;
    std::int64_t seen = 0;
    for (Q5X::ClassObject const& object : a.model->getObjects(d)) {
        Q5X::IntrospectiveMethods const* const table = testsupport::tableOfMetaClass(object->getMetaClass().get());
        if (!table)
            continue;
        Q5X::NSInterface::ClassObjectIntf* const o = object.get();
        for (Q5X::IntrospectiveMethods const* t : testsupport::packageChainOf(table))
            for (unsigned id = 1, n = testsupport::propertyCountOf(t); id <= n; ++id) {
                if (t->properties[id]->isMultiValued()) {
                    Q5X::SequenceRef const s = t->getMultiValued(o, d, id, true);
                    for (int i = 0, k = s.size(); i < k; ++i)
                        benchmark::DoNotOptimize(s->generic_at(d, i).value());
                    ++seen;
                } else if (t->hasSingleValued(o, d, id)) {
                    benchmark::DoNotOptimize(t->getSingleValued(o, d, id).get());
                    ++seen;
                }
            }
    }
    return seen;
}

// Every hundredth object changed: periods, priorities, a port moved to
// another runnable (both ends), a store's writer replaced.
int change(Scene const& a, Deviant d)
{
    int const changes = a.objects / 100;
    int const groups = static_cast<int>(a.runnables.size());
    for (int k = 0; k < changes; ++k) {
        int const g = (k * 97) % groups;
        vlc::Runnable const& other = a.runnables[(g + 1) % groups];
        switch (k % 4) {
        case 0: a.sampleTimes[g]->setPeriod(d, 0.02 + k); break;
        case 1: a.tasks[g]->setPriority(d, k); break;
        case 2: a.ports[g]->setRunnable(d, other); break;
        default: a.stores[g]->setWriterGroup(d, other); break;
        }
    }
    return changes;
}

void destroy(Scene& a)
{
    a.app->destroy(a.root);
    for (vlc::SampleTime const& st : a.sampleTimes)
        st->destroy(a.root);
}

struct Figures {
    double build = 0, walk = 0, change = 0, commit = 0, undo = 0, destroy = 0, bytes = 0;
};

template <class Maker>
Figures measure(int n, Maker const& maker)
{
    Figures f;
    Scene a;
    a.model = standin::createModel(false);
    a.root = a.model->getRootDeviant();
    a.factory = vlc::Factory(vlc::NSInterface::FactoryIntf::createNewFactory(a.model), a.root);
    {
        qzbench::AllocationProbe const probe;
        auto const start = TimerClock::now();
        build(a, n, maker);
        f.build = nsSince(start) / a.objects;
        f.bytes = static_cast<double>(probe.liveBytesAdded()) / a.objects;
    }
    auto start = TimerClock::now();
    benchmark::DoNotOptimize(walk(a));
    f.walk = nsSince(start) / a.objects;

    Deviant const child = a.model->createDeviant(true);
    int changes = 0;
    {
        Q5X::Transaction t(child);
        start = TimerClock::now();
        changes = change(a, child);
        f.change = nsSince(start) / changes;
        start = TimerClock::now();
        t.commit();
        f.commit = nsSince(start) / changes;
    }
    start = TimerClock::now();
    Q5X::Transaction::undo(child);
    f.undo = nsSince(start) / changes;
    a.model->removeDeviant(child);

    start = TimerClock::now();
    destroy(a);
    f.destroy = nsSince(start) / a.objects;
    // Not kept in the stand-in's model list for the runs after this one.
    a.model->destroyModel();
    return f;
}

template <class Maker>
void wholePackage(benchmark::State& state, Maker const& maker)
{
    Figures small, large;
    for (auto _ : state) {
        small = measure(10000, maker);
        large = measure(100000, maker);
    }
    auto report = [&](std::string const& step, double Figures::*field) {
        state.counters[step + "_ns_per_object"] = large.*field;
        state.counters[step + "_ratio_to_10k"] = small.*field > 0 ? large.*field / small.*field : 0.0;
    };
    report("build", &Figures::build);
    report("walk", &Figures::walk);
    report("change", &Figures::change);
    report("commit", &Figures::commit);
    report("undo", &Figures::undo);
    report("destroy", &Figures::destroy);
    state.counters["bytes_per_object"] = large.bytes;
}

void BM_Package_WholeTyped(benchmark::State& state) { wholePackage(state, Typed{}); }
BENCHMARK(BM_Package_WholeTyped)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Package_WholeByName(benchmark::State& state) { wholePackage(state, ByName{}); }
BENCHMARK(BM_Package_WholeByName)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
