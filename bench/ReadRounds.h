#pragma once
// Reads of one value in the root and in a child deviant, per read, with the
// ratio to a baseline of the same run: a virtual call returning a field for
// the root; an unordered_map find plus a field read over as many keys for
// the child, which reads 2n objects in random order, holding its own state
// of n of them ("held") and none of the other n ("missed").
//
// Objects is a type with
//   using Object = ...;                                   the interface
//   static Object* create(Q5X::Model const&, int i);      kept alive by the model
//   static void write(Object*, Q5X::Deviant, int value);  a write that changes it
//   static double read(Object const*, Q5X::Deviant);      the read measured
//
// Reads follow the baselines' rule: DoNotOptimize(p) makes the object opaque
// each iteration and the values read are summed into one total.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BaselineTimings.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"

namespace qzbench {

template <class Objects>
struct ReadWorld {
    using Object = typename Objects::Object;

    Q5X::Model model;
    Q5X::Deviant root;
    Q5X::Deviant child;
    std::vector<Object*> held;
    std::vector<Object*> missed;

    // Built once per size and kept.
    static ReadWorld& of(std::size_t n)
    {
        static std::map<std::size_t, std::unique_ptr<ReadWorld>> cache;
        std::unique_ptr<ReadWorld>& slot = cache[n];
        if (!slot) {
            slot = std::make_unique<ReadWorld>();
            ReadWorld& w = *slot;
            w.model = standin::createModel(false);
            w.root = w.model->getRootDeviant();
            w.child = w.model->createDeviant(false);
            for (std::size_t i = 0; i < 2 * n; ++i) {
                Object* p = Objects::create(w.model, static_cast<int>(i));
                if (i < n) {
                    Objects::write(p, w.child, static_cast<int>(i) + 1);
                    w.held.push_back(p);
                } else {
                    w.missed.push_back(p);
                }
            }
            std::mt19937_64 random(n);
            std::shuffle(w.held.begin(), w.held.end(), random);
            std::shuffle(w.missed.begin(), w.missed.end(), random);
        }
        return *slot;
    }
};

template <class Objects>
void rootReadCase(benchmark::State& state)
{
    ReadWorld<Objects> const& w = ReadWorld<Objects>::of(1000);
    typename Objects::Object const* p = w.held.front();
    Q5X::Deviant const d = w.root;
    double sum = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        sum += Objects::read(p, d);
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, virtualCallNs(state.iterations()));
}

// Argument: n.
template <class Objects>
void childReadCase(benchmark::State& state, bool ownState)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    ReadWorld<Objects> const& w = ReadWorld<Objects>::of(n);
    auto const& objects = ownState ? w.held : w.missed;
    Q5X::Deviant const d = w.child;
    double sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (auto _ : state) {
        typename Objects::Object const* p = objects[i];
        benchmark::DoNotOptimize(p);
        sum += Objects::read(p, d);
        if (++i == objects.size())
            i = 0;
    }
    double const caseNs = nsSince(start) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    reportRatio(state, caseNs, mapFindFieldNs(n, state.iterations()));
}

} // namespace qzbench
