// Costs of reflective access by property id on a sample time in the root,
// each next to a baseline timed in the same benchmark function with the
// same number of iterations (ratio_to_baseline = case / baseline):
//
//   getSingleValued of Period     the typed getPeriod plus its conversion
//                                 to a value object
//   setSingleValued of Period,    Real(Object) plus the typed setPeriod
//     with the stored value         with that value
//   hasSingleValued of Mode       one virtual call through a plain pointer
//   getSingleValued of id 99      the typed read plus throwing and catching
//                                 a Q5X::Exception of the same text
//
// Allocations per call count every operator new of the process.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "BaselineTimings.h"
#include "Q5X/Exception.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;
using SampleTimeIntf = vlc::NSInterface::SampleTimeIntf;

constexpr unsigned kMode = 1, kPeriod = 2;

struct World {
    Q5X::Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::SampleTime time = vlc::SampleTime::create(model, 0.5);
    ClassObjectIntf* object = Q5X::convertPointer<ClassObjectIntf>(time.get());
    Q5X::IntrospectiveMethods const& table = SampleTimeIntf::sIntrospectiveMethods;

    static World& instance()
    {
        static World world;
        return world;
    }
};

void perCall(benchmark::State& state, char const* name, std::uint64_t count)
{
    state.counters[name] = static_cast<double>(count) / static_cast<double>(state.iterations());
}

void BM_Reflective_GetPeriod(benchmark::State& state)
{
    World& w = World::instance();
    ClassObjectIntf const* o = w.object;
    double sum = 0;
    std::uint64_t const allocations = qzbench::allocationCount();
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o);
        Object const value = w.table.getSingleValued(o, w.root, kPeriod);
        sum += value.get() != nullptr;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    perCall(state, "allocations_per_call", qzbench::allocationCount() - allocations);

    SampleTimeIntf const* p = w.time.get();
    std::uint64_t const baselineAllocations = qzbench::allocationCount();
    auto const baseline = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(p);
        Object const value = p->getPeriod(w.root);
        sum += value.get() != nullptr;
    }
    double const baselineNs = nsSince(baseline) / static_cast<double>(state.iterations());
    perCall(state, "baseline_allocations_per_call", qzbench::allocationCount() - baselineAllocations);
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_Reflective_GetPeriod);

// The value is the stored one: neither path writes.
void BM_Reflective_SetPeriodSameValue(benchmark::State& state)
{
    World& w = World::instance();
    ClassObjectIntf* o = w.object;
    Object const value = Q5X::Real(0.5);
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o);
        w.table.setSingleValued(o, w.root, kPeriod, value);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());

    SampleTimeIntf* p = w.time.get();
    auto const baseline = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(p);
        p->setPeriod(w.root, Q5X::Real(value));
    }
    double const baselineNs = nsSince(baseline) / static_cast<double>(state.iterations());
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_Reflective_SetPeriodSameValue);

// Mode has lower bound 1: answered without asking the object.
void BM_Reflective_HasMode(benchmark::State& state)
{
    World& w = World::instance();
    ClassObjectIntf const* o = w.object;
    std::uint32_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o);
        sum += w.table.hasSingleValued(o, w.root, kMode);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, qzbench::virtualCallNs(state.iterations()));
}
BENCHMARK(BM_Reflective_HasMode);

// The formatted failure: the message, its exception and the catch.
void BM_Reflective_IllegalId(benchmark::State& state)
{
    World& w = World::instance();
    ClassObjectIntf const* o = w.object;
    std::size_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o);
        try {
            w.table.getSingleValued(o, w.root, 99);
        } catch (Q5X::Exception const& e) {
            sum += e.what()[0];
        }
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());

    SampleTimeIntf const* p = w.time.get();
    std::string const text = "Assertion failed: Veltrane.metamodel.vlcomponent.SampleTime::getSingleValued on illegal "
                             "property with id 99 at Veltrane/metamodel/vlcomponent/NSMetaRegistry/"
                             "VeltranemetamodelvlcomponentSampleTimeMeta:47: ";
    auto const baseline = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        benchmark::DoNotOptimize(p);
        try {
            sum += static_cast<std::size_t>(p->getPeriod(w.root).value());
            throw Q5X::Exception(text);
        } catch (Q5X::Exception const& e) {
            sum += e.what()[0];
        }
    }
    double const baselineNs = nsSince(baseline) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, baselineNs);
}
BENCHMARK(BM_Reflective_IllegalId);

} // namespace
