#pragma once
// Commit and undo of a root transaction that changed k objects, per changed
// object, in a model of n objects, reported with its ratio to the same case
// in a model of 1,000 objects. The root keeps an undo stack; two further
// deviants read through the root. Transactions take their objects in a
// shuffled order, batch after batch.
//
// Objects is a type with
//   using Object = ...;                                   the interface
//   static Object* create(Q5X::Model const&, int i);      kept alive by the model
//   static void write(Object*, Q5X::Deviant, int value);  a write that changes it
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BaselineTimings.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"

namespace qzbench {

enum class Timed { Commit, Undo };

template <class Objects>
struct CommitWorld {
    using Object = typename Objects::Object;

    Q5X::Model model;
    Q5X::Deviant root;
    Q5X::Deviant others[2];
    std::vector<Object*> order;
    std::size_t next = 0;
    int value = 0;
    std::vector<Object*> batch;

    std::vector<Object*> const& take(std::size_t k)
    {
        batch.clear();
        for (std::size_t i = 0; i < k; ++i) {
            batch.push_back(order[next]);
            if (++next == order.size())
                next = 0;
        }
        return batch;
    }

    // Built once per size and kept.
    static CommitWorld& of(std::size_t n)
    {
        static std::map<std::size_t, std::unique_ptr<CommitWorld>> cache;
        std::unique_ptr<CommitWorld>& slot = cache[n];
        if (!slot) {
            slot = std::make_unique<CommitWorld>();
            CommitWorld& w = *slot;
            w.model = Q5X::NSInterface::FactoryIntf::createNewModel();
            w.root = w.model->getRootDeviant();
            w.others[0] = w.model->createDeviant(true);
            w.others[1] = w.model->createDeviant(false);
            for (std::size_t i = 0; i < n; ++i)
                w.order.push_back(Objects::create(w.model, static_cast<int>(i)));
            std::mt19937_64 random(n + 3);
            std::shuffle(w.order.begin(), w.order.end(), random);
        }
        return *slot;
    }

    // One transaction of k changed objects: the writes, the commit, the
    // undo, then the other deviants read through the root again, so that the
    // next batch starts as fresh as this one. Answers the time of the timed
    // step.
    double round(std::size_t k, Timed timed)
    {
        std::vector<Object*> const& objects = take(k);
        double ns = 0;
        {
            Q5X::Transaction t(root);
            for (Object* p : objects)
                Objects::write(p, root, ++value);
            auto const start = TimerClock::now();
            t.commit();
            if (timed == Timed::Commit)
                ns = nsSince(start);
        }
        auto const start = TimerClock::now();
        Q5X::Transaction::undo(root);
        if (timed == Timed::Undo)
            ns = nsSince(start);
        for (Object* p : objects)
            for (Q5X::Deviant d : others)
                p->internal_setDeviation(d, Q5X::Deviant::FallbackToRoot);
        return ns;
    }
};

// Arguments: objects in the model, objects changed.
template <class Objects>
void transactionCase(benchmark::State& state, Timed timed)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    std::size_t const k = static_cast<std::size_t>(state.range(1));
    CommitWorld<Objects>& w = CommitWorld<Objects>::of(n);
    double total = 0;
    for (auto _ : state) {
        double const ns = w.round(k, timed);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    double const perObject = total / static_cast<double>(state.iterations()) / static_cast<double>(k);

    CommitWorld<Objects>& small = CommitWorld<Objects>::of(1000);
    std::int64_t const rounds = std::max<std::int64_t>(
        1, std::min<std::int64_t>(state.iterations(), 200000 / static_cast<std::int64_t>(k)));
    double baseTotal = 0;
    for (std::int64_t r = 0; r < rounds; ++r)
        baseTotal += small.round(k, timed);
    double const basePerObject = baseTotal / static_cast<double>(rounds) / static_cast<double>(k);
    state.counters["ns_per_object"] = perObject;
    reportRatio(state, perObject, basePerObject);
}

} // namespace qzbench
