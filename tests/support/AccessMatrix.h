#pragma once
// The access matrix of one class: each write of its table, in the root and
// in a child deviant, in and out of a transaction, with and without undo
// stacks. A child copies the state it sees on its first write and writes
// that copy from then on; the root writes its state in place. A snapshot is
// saved on the first write of a transaction in a deviant with an undo
// stack, once. A root commit hands the child the state from before the
// change. A class supplies its table of writes and a create.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "ObjectWorld.h"
#include "Q5X/Transaction.h"

namespace testsupport {

template <class X>
struct Write {
    char const* name;
    void (*first)(X const&, Q5X::Deviant); // differs from the value held
    void (*again)(X const&, Q5X::Deviant); // differs from the first
    void (*same)(X const&, Q5X::Deviant);  // the value the first wrote
    bool (*shows)(X const&, Q5X::Deviant); // d reads what the first wrote
};

// make(model) answers a new object of X in the model.
template <class X, std::size_t N, class Make>
void expectAccessMatrix(Write<X> const (&writes)[N], Make const& make)
{
    using World = ObjectWorld<X>;
    using Q5X::Deviant;
    for (Write<X> const& write : writes) {
        for (bool child : {false, true}) {
            for (bool transaction : {false, true}) {
                for (bool undo : {false, true}) {
                    SCOPED_TRACE(std::string(write.name) + (child ? " in the child" : " in the root") +
                                 (transaction ? ", in a transaction" : "") + (undo ? ", with undo" : ""));
                    World w(undo);
                    X const x = make(w.model);
                    Deviant const d = child ? w.child : w.root;
                    Deviant const other = child ? w.root : w.child;
                    Q5X::NSInterface::ObjectIntf* const rootState = World::stateIn(x, w.root);
                    bool const snapshots = transaction && undo;
                    std::optional<Q5X::Transaction> t;
                    if (transaction)
                        t.emplace(d);

                    EXPECT_EQ(World::ownsState(x, d), !child);
                    write.first(x, d);
                    EXPECT_TRUE(write.shows(x, d));
                    Q5X::NSInterface::ObjectIntf* const written = World::stateIn(x, d);
                    EXPECT_TRUE(World::ownsState(x, d));
                    if (!child) {
                        EXPECT_EQ(written, rootState) << "the root writes in place";
                    }
                    Q5X::NSInterface::ObjectIntf* const snapshot = World::snapshotIn(x, d);
                    EXPECT_EQ(snapshot != nullptr, snapshots);

                    write.again(x, d);
                    write.same(x, d);
                    EXPECT_EQ(World::stateIn(x, d), written) << "no further copy";
                    EXPECT_EQ(World::snapshotIn(x, d), snapshot) << "one snapshot per transaction";
                    if (t)
                        t->commit();
                    EXPECT_TRUE(write.shows(x, d));
                    EXPECT_EQ(write.shows(x, other), !child && !snapshots);
                }
            }
        }
    }
}

} // namespace testsupport
