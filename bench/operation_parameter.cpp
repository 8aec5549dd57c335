// Costs of Operation and Parameter, each next to a baseline run in the same
// benchmark function (ratio_to_baseline = case time per operation /
// baseline time per operation):
//
//   getBody in the root (32 units)     a virtual call returning a copy of a
//                                        std::u16string of that length
//   setBody with the stored text       an equality of two such strings
//   Parameter::create(model, qid,      SampleTime::create(model, period)
//     type, name)
//   destroy of a parameter with a      destroy of a sample time
//     default value and an owned type
//
// Reads follow the baselines' rule: DoNotOptimize(p) makes the object opaque
// each iteration and what is read is summed into one total.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Batches.h"
#include "BaselineTimings.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using qzbench::Batches;
using qzbench::kBatch;
using qzbench::nsSince;
using qzbench::reportRatio;
using qzbench::runBatches;
using qzbench::TimerClock;
using Q5X::Deviant;
using Q5X::Model;

constexpr std::size_t kBodyLength = 32;

Q5X::String body() { return Q5X::String(std::u16string(kBodyLength, u'x')); }

// One operation with a 32-unit body in the root of a model without undo.
struct OperationWorld {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::Operation op = vlc::Operation::create(model, body(), "C", "step");
};

void BM_Operation_GetBodyRoot(benchmark::State& state)
{
    OperationWorld const w;
    vlc::NSInterface::OperationIntf const* p = w.op.get();
    std::size_t sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        sum += p->getBody(w.root).utf16().size();
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, qzbench::virtualTextCopyNs(kBodyLength, state.iterations()));
}
BENCHMARK(BM_Operation_GetBodyRoot);

// The stored text again: a compare and no write.
void BM_Operation_SetBodySameValue(benchmark::State& state)
{
    OperationWorld const w;
    vlc::NSInterface::OperationIntf* p = w.op.get();
    Q5X::String const same = body();
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        p->setBody(w.root, same);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    reportRatio(state, caseNs, qzbench::textEqualityNs(kBodyLength, state.iterations()));
}
BENCHMARK(BM_Operation_SetBodySameValue);

// Batches made in a model without undo stack and destroyed before the next.
struct Made {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    fnd::ValueType type = fnd::ValueType::create(model);
    std::vector<vlc::Parameter> parameters;
    std::vector<vlc::SampleTime> sampleTimes;

    Made()
    {
        parameters.reserve(kBatch);
        sampleTimes.reserve(kBatch);
    }
    void createParameters()
    {
        for (std::int64_t k = 0; k < kBatch; ++k)
            parameters.push_back(vlc::Parameter::create(model, "qid://p", type, "p"));
    }
    void createSampleTimes()
    {
        for (std::int64_t k = 0; k < kBatch; ++k)
            sampleTimes.push_back(vlc::SampleTime::create(model, 0.01));
    }
    // Each parameter with a default value and an owned type (untimed).
    void fillParameters()
    {
        for (vlc::Parameter const& p : parameters) {
            p->setDefaultValue(root, fnd::ValueSpecification::create(model));
            p->setOwnedType(root, fnd::Type::create(model));
        }
    }
    void destroy()
    {
        for (vlc::Parameter const& p : parameters)
            p->destroy(root);
        for (vlc::SampleTime const& s : sampleTimes)
            s->destroy(root);
    }
    void clear()
    {
        parameters.clear();
        sampleTimes.clear();
    }
};

void BM_Parameter_Create(benchmark::State& state)
{
    Made made;
    Batches const b = qzbench::createBatches(
        state, [&] { made.createParameters(); },
        [&] {
            made.destroy();
            made.clear();
        });
    double const baselineNs = qzbench::batchesNs(
        b.done, [] {}, [&] { made.createSampleTimes(); },
        [&] {
            made.destroy();
            made.clear();
        });
    reportRatio(state, b.nsPerOp, baselineNs);
}
BENCHMARK(BM_Parameter_Create)->UseManualTime();

// The walkers only; making the objects and releasing the handles is untimed.
void BM_Parameter_DestroyWithContents(benchmark::State& state)
{
    Made made;
    Batches const b = runBatches(
        state,
        [&] {
            made.createParameters();
            made.fillParameters();
        },
        [&] { made.destroy(); }, [&] { made.clear(); });
    double const baselineNs =
        qzbench::batchesNs(b.done, [&] { made.createSampleTimes(); }, [&] { made.destroy(); }, [&] { made.clear(); });
    state.counters["ns_per_destroy"] = b.nsPerOp;
    reportRatio(state, b.nsPerOp, baselineNs);
}
BENCHMARK(BM_Parameter_DestroyWithContents)->UseManualTime();

} // namespace
