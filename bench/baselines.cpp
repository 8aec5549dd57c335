// Reference costs of plain C++ operations; the package's cases are read
// against these by name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "BaselineObjects.h"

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

// A map of n objects and every key once in random order. Built once per size
// and kept: building a million entries must not repeat for every run.
struct MapData {
    std::unordered_map<std::uint64_t, Obj> map;
    std::vector<std::uint64_t> keys;
};

MapData const& mapData(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<MapData>> cache;
    std::unique_ptr<MapData>& slot = cache[n];
    if (!slot) {
        slot = std::make_unique<MapData>();
        std::mt19937_64 random(n);
        slot->map.reserve(n);
        slot->keys.reserve(n);
        while (slot->map.size() < n) {
            std::uint64_t const key = random();
            if (slot->map.emplace(key, Obj{key, static_cast<std::uint32_t>(key & 0xffff), 0.5}).second)
                slot->keys.push_back(key);
        }
        std::shuffle(slot->keys.begin(), slot->keys.end(), random);
    }
    return *slot;
}

void BM_Baseline_MapFindRead(benchmark::State& state)
{
    MapData const& data = mapData(static_cast<std::size_t>(state.range(0)));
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
