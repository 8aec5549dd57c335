// Reference costs of plain C++ operations; the package's cases are read
// against these by name.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BaselineObjects.h"
#include "BaselineTimings.h"

namespace {

using qzbench::Obj;

// Reads are summed rather than passed to DoNotOptimize one by one: GCC hands a
// value that sits in memory to DoNotOptimize as a memory operand and so drops
// the very load being measured. DoNotOptimize(p) makes the object opaque, so
// every iteration loads again.
void BM_Baseline_FieldRead(benchmark::State& state)
{
    Obj obj{1, 42, 0.5};
    Obj* p = &obj;
    std::uint32_t sum = 0; // unsigned: wraps instead of overflowing
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        sum += p->value;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Baseline_FieldRead);

void BM_Baseline_FieldWrite(benchmark::State& state)
{
    Obj obj{1, 0, 0.5};
    Obj* p = &obj;
    std::uint32_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        p->value = ++next;
        benchmark::ClobberMemory(); // the store must reach memory every time
    }
}
BENCHMARK(BM_Baseline_FieldWrite);

void BM_Baseline_VirtualFieldRead(benchmark::State& state)
{
    std::unique_ptr<qzbench::ValueSource> source = qzbench::makeValueSource(42);
    qzbench::ValueSource* p = source.get();
    std::uint32_t sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        sum += p->value();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Baseline_VirtualFieldRead);

void BM_Baseline_MapFindRead(benchmark::State& state)
{
    qzbench::FieldMap const& data = qzbench::fieldMap(static_cast<std::size_t>(state.range(0)));
    std::size_t i = 0;
    std::uint32_t sum = 0;
    for (auto _ : state) {
        auto it = data.map.find(data.keys[i]);
        sum += it->second.value;
        if (++i == data.keys.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Baseline_MapFindRead)->Arg(1000)->Arg(1000000);

// Appends into kept capacity: the cost of the append itself, not of growth.
void BM_Baseline_VectorPushBack(benchmark::State& state)
{
    constexpr std::size_t kCapacity = 4096;
    std::vector<std::uint64_t> values;
    values.reserve(kCapacity);
    std::uint64_t next = 0;
    for (auto _ : state) {
        if (values.size() == kCapacity)
            values.clear();
        values.push_back(++next);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Baseline_VectorPushBack);

} // namespace
