// Costs of the factory, each next to a baseline run in the same benchmark
// function (ratio_to_baseline = case time per call / baseline time per
// call), with the heap blocks per call of both:
//
//   createFromString by short and by      Runnable::create(model)
//     dotted name, fresh id
//   createFromString with an id           Runnable::createWithId
//   createFromString "SampleTimeMode"     SampleTimeMode::fromString and its
//     from "CONTINUOUS", fresh id           conversion to a value object
//   createFactory through the record      reported only
//
// The objects made are destroyed and released untimed after each batch.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "Batches.h"
#include "Q5X/MetaModelConfiguration.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using qzbench::Batches;
using qzbench::kBatch;
using qzbench::reportRatio;
using Q5X::Deviant;
using Q5X::Integer;
using Q5X::Model;
using Q5X::Object;
using Q5X::String;

// A model without undo stack and its factory; what a batch made goes again
// before the next one, so the model stays small.
struct Made {
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    vlc::Factory factory{vlc::NSInterface::FactoryIntf::createNewFactory(model), root};
    std::vector<Object> objects;
    std::vector<vlc::Runnable> runnables;
    std::vector<Integer> ids;

    Made()
    {
        objects.reserve(kBatch);
        runnables.reserve(kBatch);
        ids.reserve(kBatch);
    }
    void takeIds()
    {
        ids.clear();
        for (std::int64_t k = 0; k < kBatch; ++k)
            ids.push_back(model->getNextObjectId(root));
    }
    void destroy()
    {
        for (Object const& o : objects)
            if (o.get())
                o->destroy(root);
        for (vlc::Runnable const& r : runnables)
            r->destroy(root);
        objects.clear();
        runnables.clear();
    }
};

// The baseline's batches, with its heap blocks per call.
double baselineNs(benchmark::State& state, std::int64_t done, std::function<void()> const& prepare,
                  std::function<void()> const& timed, std::function<void()> const& tidy)
{
    std::uint64_t allocations = 0;
    double const ns = qzbench::batchesNs(
        done, prepare,
        [&] {
            qzbench::AllocationProbe const probe;
            timed();
            allocations += probe.allocations();
        },
        tidy);
    state.counters["baseline_allocations_per_call"] =
        done ? static_cast<double>(allocations) / static_cast<double>(done) : 0;
    return ns;
}

// Creation by name with a fresh id, against Runnable::create.
void byNameCase(benchmark::State& state, char const* name)
{
    Made made;
    String const type(name);
    Batches const b = qzbench::createBatches(
        state,
        [&] {
            for (std::int64_t k = 0; k < kBatch; ++k)
                made.objects.push_back(made.factory->createFromString(made.root, type));
        },
        [&] { made.destroy(); });
    double const base = baselineNs(
        state, b.done, [] {},
        [&] {
            for (std::int64_t k = 0; k < kBatch; ++k)
                made.runnables.push_back(vlc::Runnable::create(made.model));
        },
        [&] { made.destroy(); });
    reportRatio(state, b.nsPerOp, base);
}

void BM_Factory_CreateByShortName(benchmark::State& state) { byNameCase(state, "Runnable"); }
void BM_Factory_CreateByDottedName(benchmark::State& state)
{
    byNameCase(state, "Veltrane.metamodel.vlcomponent.Runnable");
}
BENCHMARK(BM_Factory_CreateByShortName)->UseManualTime();
BENCHMARK(BM_Factory_CreateByDottedName)->UseManualTime();

// With the ids taken untimed before each batch, against createWithId.
void BM_Factory_CreateWithId(benchmark::State& state)
{
    Made made;
    String const type("Runnable");
    std::uint64_t allocations = 0;
    Batches const b = qzbench::runBatches(
        state, [&] { made.takeIds(); },
        [&] {
            qzbench::AllocationProbe const probe;
            for (Integer const& id : made.ids)
                made.objects.push_back(made.factory->createFromString(made.root, type, id));
            allocations += probe.allocations();
        },
        [&] { made.destroy(); });
    state.counters["allocations_per_create"] =
        b.done ? static_cast<double>(allocations) / static_cast<double>(b.done) : 0;
    double const base = baselineNs(
        state, b.done, [&] { made.takeIds(); },
        [&] {
            for (Integer const& id : made.ids)
                made.runnables.push_back(vlc::Runnable::createWithId(made.model, id));
        },
        [&] { made.destroy(); });
    reportRatio(state, b.nsPerOp, base);
}
BENCHMARK(BM_Factory_CreateWithId)->UseManualTime();

// A value from its text, the fresh id included, against the enumeration's
// own conversion.
void BM_Factory_SampleTimeModeFromText(benchmark::State& state)
{
    Made made;
    String const type("SampleTimeMode");
    String const text("CONTINUOUS");
    std::vector<Q5X::ValueObject> values;
    values.reserve(kBatch);
    Batches const b = qzbench::createBatches(
        state,
        [&] {
            for (std::int64_t k = 0; k < kBatch; ++k)
                made.objects.push_back(made.factory->createFromString(made.root, type, text));
        },
        [&] { made.objects.clear(); });
    double const base = baselineNs(
        state, b.done, [] {},
        [&] {
            for (std::int64_t k = 0; k < kBatch; ++k)
                values.push_back(vlc::SampleTimeMode::fromString("CONTINUOUS"));
        },
        [&] { values.clear(); });
    reportRatio(state, b.nsPerOp, base);
}
BENCHMARK(BM_Factory_SampleTimeModeFromText)->UseManualTime();

// A factory per call through the configuration record; the factories go
// untimed.
void BM_Factory_CreateFactory(benchmark::State& state)
{
    Model const model = standin::createModel(false);
    auto const createFactory = Veltrane_metamodel_vlcomponent_getConfiguration().createFactory;
    std::vector<Q5X::FactoryObject> factories;
    factories.reserve(kBatch);
    qzbench::createBatches(
        state,
        [&] {
            for (std::int64_t k = 0; k < kBatch; ++k)
                factories.push_back(createFactory(model));
        },
        [&] { factories.clear(); });
}
BENCHMARK(BM_Factory_CreateFactory)->UseManualTime();

} // namespace
