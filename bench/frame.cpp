// Costs of the package frame, each next to a baseline run in the same
// benchmark function with the same number of iterations, so that every run
// reports its own ratio_to_baseline (case time per operation / baseline time
// per operation). The baseline is the plain-pointer form of the same work:
//
//   cast (own class, deep base, pointer-adjusting base, miss)
//                                 one virtual call through a plain pointer
//   handle copy and release       a plain pointer copy with its two virtual
//                                 counting calls
//   initialize() when done        one virtual call through a plain pointer
//
// Each iteration makes the object opaque with DoNotOptimize and sums what it
// reads into one total, as the baselines do.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BaselineTimings.h"
#include "PackageTestObjects.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"

namespace {

using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::TimerClock;
using qzbench::virtualCallNs;
using ::Q5X::CooperativeVisitor::internal::ClassInfo;
namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation::NSInterface;

template <class I>
void castCase(benchmark::State& state, I const* object, ClassInfo const& target)
{
    // Builds the cast table before the clock runs.
    benchmark::DoNotOptimize(object->cast(target));
    std::uintptr_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object);
        sum += reinterpret_cast<std::uintptr_t>(object->cast(target));
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, virtualCallNs(state.iterations()));
}

testsupport::PackageTestState<vlc::NSInterface::ClockIntf> gClock;
testsupport::PackageTestState<vlc::NSInterface::ModelIntf> gModel;

void BM_Frame_CastOwnClass(benchmark::State& state)
{
    castCase<vlc::NSInterface::ClockIntf>(state, &gClock, vlc::NSInterface::ClockIntf::classInfo());
}
BENCHMARK(BM_Frame_CastOwnClass);

void BM_Frame_CastDeepBase(benchmark::State& state)
{
    castCase<vlc::NSInterface::ClockIntf>(state, &gClock, ::Q5X::ReferenceCountingIntf::classInfo());
}
BENCHMARK(BM_Frame_CastDeepBase);

void BM_Frame_CastPointerAdjustingBase(benchmark::State& state)
{
    castCase<vlc::NSInterface::ModelIntf>(state, &gModel, fnd::NamespaceIntf::classInfo());
}
BENCHMARK(BM_Frame_CastPointerAdjustingBase);

void BM_Frame_CastMiss(benchmark::State& state)
{
    castCase<vlc::NSInterface::ClockIntf>(state, &gClock, vlc::NSInterface::TaskIntf::classInfo());
}
BENCHMARK(BM_Frame_CastMiss);

// A clock that only counts, as identity objects do.
class CountedClock final : public testsupport::PackageTestState<vlc::NSInterface::ClockIntf> {
public:
    void incRef() override { ++fCount; }
    void decRef() override { --fCount; }
    int numRef() const override { return fCount; }

private:
    int fCount = 0;
};

void BM_Frame_HandleCopyRelease(benchmark::State& state)
{
    CountedClock clock;
    vlc::ImmutableClock const handle(&clock, ::Q5X::Deviant());
    auto const start = TimerClock::now();
    for (auto _ : state) {
        vlc::ImmutableClock copy(handle);
        benchmark::DoNotOptimize(copy);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());

    // The same two counting calls on a plain pointer copy.
    ::Q5X::ReferenceCountingIntf* const plain = &clock;
    auto const baseStart = TimerClock::now();
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        ::Q5X::ReferenceCountingIntf* copy = plain;
        benchmark::DoNotOptimize(copy);
        copy->incRef();
        copy->decRef();
    }
    double const baseNs = nsSince(baseStart) / static_cast<double>(state.iterations());
    reportRatio(state, caseNs, baseNs);
}
BENCHMARK(BM_Frame_HandleCopyRelease);

void BM_Frame_InitializeWhenDone(benchmark::State& state)
{
    vlc::initialize();
    unsigned sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state)
        sum += vlc::initialize() ? 1u : 0u;
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, virtualCallNs(state.iterations()));
}
BENCHMARK(BM_Frame_InitializeWhenDone);

} // namespace
