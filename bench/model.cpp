// Costs of models, each next to a baseline run in the same benchmark
// function (ratio_to_baseline = case time per unit / baseline time per unit):
//
//   getContaineeQ5Xs(d) built and iterated,    getRunnables(d) of as many
//     10 elements per part (ns_per_element;      runnables, built and iterated
//     allocations per call, equal every call)
//   the first write in a fresh child of a      copying 2,000 pointers into a
//     model of 1,000 runnables and 1,000         std::vector and a std::set
//     inports (the copy of its state)
//   a model of n children (a quarter each      new of the identity's size
//     runnables, inports, owned parameters,      plus a push_back, per child
//     inter-rate data), outside transactions:
//     build (create and append)
//   destroy in the root without undo stack     new and delete of that size,
//   destroy in a child inside a transaction      per child
//
// Every model is fresh per size; builds and destroys are timed per child.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BaselineTimings.h"
#include "Iteration.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentRunnableImpl.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;

void BM_Model_ContaineeUnion(benchmark::State& state)
{
    constexpr int kPerPart = 10;
    Q5X::Model const model = standin::createModel(false);
    Deviant const d = model->getRootDeviant();
    vlc::Model const m = vlc::Model::create(model);
    vlc::Model const baseline = vlc::Model::create(model);
    for (int k = 0; k < kPerPart; ++k) {
        m->getOwnedComments(d).append(fnd::Comment::create(model));
        m->getElementImports(d).append(fnd::ElementImport::create(model));
        m->getNamespaceImports(d).append(fnd::NamespaceImport::create(model));
        m->getRunnables(d).append(vlc::Runnable::create(model));
        m->getOwnedParameters(d).append(vlc::Parameter::create(model));
        m->getParameterArguments(d).append(vlc::Parameter::create(model));
        m->getInports(d).append(vlc::DataPort::create(model));
        m->getOutports(d).append(vlc::DataPort::create(model));
        m->getInterRateSignals(d).append(vlc::InterRateData::create(model));
    }
    m->setInitialize(d, vlc::Operation::create(model));
    m->setTerminate(d, vlc::Operation::create(model));
    qzbench::unionAgainstList(
        state, [&] { return m->getContaineeQ5Xs(d); },
        [&](int elements) {
            for (int k = 0; k < elements; ++k)
                baseline->getRunnables(d).append(vlc::Runnable::create(model));
        },
        [&] { return baseline->getRunnables(d); });
}
BENCHMARK(BM_Model_ContaineeUnion);

void BM_Model_FirstWriteInFreshChild(benchmark::State& state)
{
    constexpr int kEach = 1000;
    Q5X::Model const model = standin::createModel(false);
    Deviant const root = model->getRootDeviant();
    vlc::Model const m = vlc::Model::create(model);
    for (int k = 0; k < kEach; ++k) {
        m->getRunnables(root).append(vlc::Runnable::create(model));
        m->getInports(root).append(vlc::DataPort::create(model));
    }
    double ns = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Deviant const child = model->createDeviant(false);
        ::Q5X::String const name(round++ % 2 ? "a" : "b");
        state.ResumeTiming();
        auto const start = TimerClock::now();
        m->setName(child, name);
        ns += nsSince(start);
        state.PauseTiming();
        model->removeDeviant(child);
        state.ResumeTiming();
    }
    double const caseNs = ns / static_cast<double>(state.iterations());
    double const baselineNs = qzbench::copyPointersNs(2 * kEach, state.iterations());
    state.counters["ns_per_write"] = caseNs;
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_Model_FirstWriteInFreshChild);

// A fresh model of n children, a quarter each runnables, inports, owned
// parameters and inter-rate data, each created and appended through the
// association getter.
void build(vlc::Model const& m, Q5X::Model const& model, Deviant d, int n)
{
    for (int k = 0; k < n / 4; ++k) {
        m->getRunnables(d).append(vlc::Runnable::create(model));
        m->getInports(d).append(vlc::DataPort::create(model));
        m->getOwnedParameters(d).append(vlc::Parameter::create(model));
        m->getInterRateSignals(d).append(vlc::InterRateData::create(model));
    }
}

constexpr std::size_t kIdentitySize = sizeof(vlc::NSImplementation::RunnableImpl);

void BM_Model_LargeBuild(benchmark::State& state)
{
    int const n = static_cast<int>(state.range(0));
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Q5X::Model const model = standin::createModel(false);
        Deviant const d = model->getRootDeviant();
        vlc::Model const m = vlc::Model::create(model);
        state.ResumeTiming();
        auto const start = TimerClock::now();
        build(m, model, d, n);
        ns += nsSince(start);
        state.PauseTiming();
        m->destroy(d);
        state.ResumeTiming();
    }
    double const caseNs = ns / static_cast<double>(state.iterations() * n);
    state.counters["ns_per_child"] = caseNs;
    reportRatio(state, caseNs, qzbench::newAndPushBackNs(kIdentitySize, n));
}
BENCHMARK(BM_Model_LargeBuild)->Arg(10000)->Arg(100000)->Iterations(3);

// In the root without undo stack, or in a child inside a transaction.
void destroyLarge(benchmark::State& state, bool inChild)
{
    int const n = static_cast<int>(state.range(0));
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Q5X::Model const model = standin::createModel(false);
        Deviant const root = model->getRootDeviant();
        vlc::Model const m = vlc::Model::create(model);
        build(m, model, root, n);
        Deviant const d = inChild ? model->createDeviant(true) : root;
        state.ResumeTiming();
        auto const start = TimerClock::now();
        if (inChild) {
            Q5X::Transaction t(d);
            m->destroy(d);
            t.commit();
        } else {
            m->destroy(d);
        }
        ns += nsSince(start);
        state.PauseTiming();
        if (inChild)
            m->destroy(root);
        state.ResumeTiming();
    }
    double const caseNs = ns / static_cast<double>(state.iterations() * n);
    state.counters["ns_per_child"] = caseNs;
    reportRatio(state, caseNs, qzbench::newAndDeleteNs(kIdentitySize, n));
}

void BM_Model_LargeDestroyRoot(benchmark::State& state) { destroyLarge(state, false); }
BENCHMARK(BM_Model_LargeDestroyRoot)->Arg(10000)->Arg(100000)->Iterations(3);

void BM_Model_LargeDestroyChildInTransaction(benchmark::State& state) { destroyLarge(state, true); }
BENCHMARK(BM_Model_LargeDestroyChildInTransaction)->Arg(10000)->Arg(100000)->Iterations(3);

} // namespace
