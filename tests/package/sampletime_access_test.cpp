// Reading and writing a sample time's mode and period in the root and in a
// child deviant, in and out of transactions, with and without undo stacks:
// exactly when a state is copied and when an undo snapshot is saved; the
// same-value write that writes nothing; abort, undo and the root commit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "AccessMatrix.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/DeviantHooks.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"

namespace sampletime_access_test {

using namespace sampletimetest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Write = testsupport::Write<SampleTime>;

Write const kWrites[] = {
    {"setMode", [](SampleTime const& s, Deviant d) { s->setMode(d, SampleTimeMode::CONTINUOUS); },
     [](SampleTime const& s, Deviant d) { s->setMode(d, SampleTimeMode::INHERITED); },
     [](SampleTime const& s, Deviant d) { s->setMode(d, SampleTimeMode::CONTINUOUS); },
     [](SampleTime const& s, Deviant d) { return s->getMode(d) == SampleTimeMode::CONTINUOUS; }},
    {"setOnlyMode", [](SampleTime const& s, Deviant d) { s->setOnlyMode(d, SampleTimeMode::CONSTANT); },
     [](SampleTime const& s, Deviant d) { s->setOnlyMode(d, SampleTimeMode::APERIODIC); },
     [](SampleTime const& s, Deviant d) { s->setOnlyMode(d, SampleTimeMode::CONSTANT); },
     [](SampleTime const& s, Deviant d) { return s->getMode(d) == SampleTimeMode::CONSTANT; }},
    {"setPeriod", [](SampleTime const& s, Deviant d) { s->setPeriod(d, 0.5); },
     [](SampleTime const& s, Deviant d) { s->setPeriod(d, 0.75); },
     [](SampleTime const& s, Deviant d) { s->setPeriod(d, 0.5); },
     [](SampleTime const& s, Deviant d) { return s->getPeriod(d).value() == 0.5; }},
};

TEST(SampleTimeAccess, AWriteCopiesAndSnapshotsExactlyWhenItMust)
{
    testsupport::expectAccessMatrix(kWrites, [](Model const& m) { return SampleTime::create(m, 0.25); });
}

// A value equal to the one visible writes nothing: the child copies no
// state, no snapshot is saved. A NaN period is never equal, so it is
// always written.
TEST(SampleTimeAccess, OnlyAChangedValueIsWritten)
{
    struct Case {
        char const* name;
        double held;
        void (*write)(SampleTime const&, Deviant);
        bool writes;
    };
    Case const cases[] = {
        {"the same mode", 1.0, [](SampleTime const& s, Deviant d) { s->setMode(d, SampleTimeMode::PERIODIC); }, false},
        {"the same mode by setOnlyMode", 1.0,
         [](SampleTime const& s, Deviant d) { s->setOnlyMode(d, SampleTimeMode::PERIODIC); }, false},
        {"the same period", 1.0, [](SampleTime const& s, Deviant d) { s->setPeriod(d, 1.0); }, false},
        {"another period", 1.0, [](SampleTime const& s, Deviant d) { s->setPeriod(d, 2.0); }, true},
        {"NaN over NaN", kNaN, [](SampleTime const& s, Deviant d) { s->setPeriod(d, kNaN); }, true},
        {"removeMode", 1.0, [](SampleTime const& s, Deviant d) { s->removeMode(d); }, false},
        {"removeOnlyMode", 1.0, [](SampleTime const& s, Deviant d) { s->removeOnlyMode(d); }, false},
        {"removePeriod", 1.0, [](SampleTime const& s, Deviant d) { s->removePeriod(d); }, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World w(true);
        SampleTime const s = SampleTime::create(w.model, c.held);
        Q5X::Transaction t(w.child);
        c.write(s, w.child);
        EXPECT_EQ(World::ownsState(s, w.child), c.writes);
        EXPECT_EQ(World::snapshotIn(s, w.child) != nullptr, c.writes);
        EXPECT_TRUE(s->hasMode(w.child) && s->hasPeriod(w.child)) << "attributes are always set";
        EXPECT_TRUE(samePeriod(s->getPeriod(w.root).value(), c.held));
        EXPECT_EQ(s->getMode(w.root), SampleTimeMode::PERIODIC);
        t.commit();
    }
}

// Abort and undo give back the mode and period from before the
// transaction, and in the child also the absence of a state of its own.
TEST(SampleTimeAccess, AbortAndUndoRestoreTheFormerValues)
{
    for (bool child : {false, true}) {
        for (bool viaUndo : {false, true}) {
            SCOPED_TRACE(std::string(child ? "child" : "root") + (viaUndo ? ", undo" : ", abort"));
            World w(true);
            SampleTime const s = SampleTime::create(w.model, 0.25);
            s->setMode(w.root, SampleTimeMode::APERIODIC);
            Deviant const d = child ? w.child : w.root;
            {
                Q5X::Transaction t(d);
                s->setMode(d, SampleTimeMode::CONSTANT);
                s->setPeriod(d, 4.0);
                if (viaUndo)
                    t.commit();
            }
            if (viaUndo) {
                EXPECT_EQ(s->getMode(d), SampleTimeMode::CONSTANT);
                Q5X::Transaction::undo(d);
            }
            EXPECT_EQ(s->getMode(d), SampleTimeMode::APERIODIC);
            EXPECT_EQ(s->getPeriod(d).value(), 0.25);
            if (child) {
                EXPECT_EQ(World::stateIn(s, d), Deviant::FallbackToRoot) << "the child owns no state again";
            }
            EXPECT_EQ(s->getMode(w.root), SampleTimeMode::APERIODIC);
        }
    }
}

// The root's commit keeps every deviant without a state of its own on the
// values it saw before; one that holds its own state keeps that.
TEST(SampleTimeAccess, TheRootCommitKeepsOtherDeviantsWhereTheyWere)
{
    World w(true);
    Deviant const holding = w.model->createDeviant(false);
    SampleTime const s = SampleTime::create(w.model, 1.0);
    s->setPeriod(holding, 7.0);
    {
        Q5X::Transaction t(w.root);
        s->setPeriod(w.root, 2.0);
        s->setMode(w.root, SampleTimeMode::CONTINUOUS);
        EXPECT_EQ(s->getPeriod(w.child).value(), 1.0) << "the child reads the root's snapshot meanwhile";
        EXPECT_FALSE(World::ownsState(s, w.child));
        t.commit();
    }
    EXPECT_EQ(s->getPeriod(w.root).value(), 2.0);
    EXPECT_TRUE(World::ownsState(s, w.child));
    EXPECT_EQ(s->getPeriod(w.child).value(), 1.0);
    EXPECT_EQ(s->getMode(w.child), SampleTimeMode::PERIODIC);
    EXPECT_EQ(s->getPeriod(holding).value(), 7.0);
    EXPECT_EQ(s->getMode(holding), SampleTimeMode::PERIODIC);
}

// Every copy keeps the period's bits: a -0.0 stays negative through
// copy-on-write, through the snapshots that abort and undo hand back, and
// through the root commit's copies. The setter still takes +0.0 as equal.
TEST(SampleTimeAccess, EveryCopyKeepsTheSignOfAZeroPeriod)
{
    struct Case {
        char const* name;
        Deviant (*run)(World&, SampleTime const&); // answers the deviant to read
    };
    Case const cases[] = {
        {"copy-on-write in a child",
         [](World& w, SampleTime const& s) {
             s->setMode(w.child, SampleTimeMode::CONSTANT);
             return w.child;
         }},
        {"abort in the root",
         [](World& w, SampleTime const& s) {
             Q5X::Transaction t(w.root);
             s->setPeriod(w.root, 2.0);
             return w.root;
         }},
        {"undo in the root",
         [](World& w, SampleTime const& s) {
             {
                 Q5X::Transaction t(w.root);
                 s->setPeriod(w.root, 2.0);
                 t.commit();
             }
             Q5X::Transaction::undo(w.root);
             return w.root;
         }},
        {"root commit into a child",
         [](World& w, SampleTime const& s) {
             Q5X::Transaction t(w.root);
             s->setPeriod(w.root, 2.0);
             t.commit();
             return w.child;
         }},
        {"abort in a child",
         [](World& w, SampleTime const& s) {
             s->setMode(w.child, SampleTimeMode::CONSTANT);
             Q5X::Transaction t(w.child);
             s->setPeriod(w.child, 2.0);
             return w.child;
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World w(true);
        SampleTime const s = SampleTime::create(w.model, 1.0);
        s->setPeriod(w.root, -0.0);
        ASSERT_TRUE(std::signbit(s->getPeriod(w.root).value()));
        Deviant const d = c.run(w, s);
        EXPECT_TRUE(World::ownsState(s, d));
        EXPECT_EQ(s->getPeriod(d).value(), 0.0);
        EXPECT_TRUE(std::signbit(s->getPeriod(d).value()));
    }

    World w;
    SampleTime const s = SampleTime::create(w.model, 1.0);
    s->setPeriod(w.root, -0.0);
    s->setPeriod(w.child, 0.0);
    EXPECT_FALSE(World::ownsState(s, w.child)) << "+0.0 equals -0.0 as a double: nothing is written";
    EXPECT_TRUE(std::signbit(s->getPeriod(w.child).value()));
}

// A change through another model's deviant acts on the object's root. Made
// inside a transaction there, it belongs to the root's open transaction,
// whose abort takes it back; with none open on the root it raises and
// changes nothing, since the other model's abort could not take it back.
TEST(SampleTimeAccess, AChangeInsideAnotherModelsTransactionJoinsTheRootsOrRaises)
{
    struct Change {
        char const* name;
        void (*run)(SampleTime const&, Deviant);
    };
    Change const changes[] = {
        {"setPeriod", [](SampleTime const& s, Deviant d) { s->setPeriod(d, 2.0); }},
        {"setMode", [](SampleTime const& s, Deviant d) { s->setMode(d, SampleTimeMode::CONSTANT); }},
        {"destroy", [](SampleTime const& s, Deviant d) { s->destroy(d); }},
    };
    for (Change const& c : changes) {
        for (bool rootTransaction : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rootTransaction ? ", the root in a transaction" : ""));
            World w(true);
            World other(true);
            SampleTime const s = SampleTime::create(w.model, 1.0);
            {
                std::optional<Q5X::Transaction> own;
                if (rootTransaction)
                    own.emplace(w.root);
                Q5X::Transaction foreign(other.child);
                if (rootTransaction) {
                    c.run(s, other.child);
                    EXPECT_NE(World::snapshotIn(s, w.root), nullptr) << "recorded in the root's transaction";
                } else {
                    EXPECT_THROW(c.run(s, other.child), Q5X::Exception);
                }
                foreign.commit();
                EXPECT_EQ(other.child.impl()->states.size(), 0u);
            } // the root's transaction aborts
            ASSERT_TRUE(s->deviant_isValid(w.root));
            EXPECT_EQ(s->getPeriod(w.root).value(), 1.0);
            EXPECT_EQ(s->getMode(w.root), SampleTimeMode::PERIODIC);
            EXPECT_TRUE(w.listed(s, w.root));
            EXPECT_FALSE(Q5X::Transaction::canUndo(other.child)) << "the other model recorded nothing";
        }
    }
    // Outside a transaction of the other model it is a plain change of the root.
    World w;
    World other;
    SampleTime const s = SampleTime::create(w.model, 1.0);
    s->setPeriod(other.child, 3.0);
    EXPECT_EQ(s->getPeriod(w.root).value(), 3.0);
    EXPECT_EQ(other.child.impl()->states.size(), 0u);
}

// The root's own writes go to its state in place only where nothing else is
// due: a read-only root refuses a changed value (an equal one writes
// nothing, so it passes), unless the assertions are off; a root transaction
// with undo saves its snapshot first; a destroyed model refuses reads and
// writes through the root it had.
TEST(SampleTimeAccess, TheRootsInPlaceWriteKeepsEveryCheck)
{
    std::string const notWritable =
        testsupport::assertionText("deviant is not writable", "q5x/kernel/deviant/DeviantAssertions:34");
    struct Case {
        char const* name;
        bool readOnly;
        bool assertions;
        double written;
        std::string raises;
        double shows;
    };
    Case const cases[] = {
        {"a changed value in a read-only root", true, true, 2.0, notWritable, 1.0},
        {"the same value in a read-only root", true, true, 1.0, "", 1.0},
        {"a changed value, assertions off", true, false, 2.0, "", 2.0},
        {"a changed value in a writable root", false, true, 2.0, "", 2.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        SampleTime const s = SampleTime::create(w.model, 1.0);
        ObjectIntf* const held = World::stateIn(s, w.root);
        standin::setReadOnly(w.root, c.readOnly);
        bool const checks = Q5X::DeviantAssertions::enableAssertions(c.assertions);
        std::string const raised = testsupport::raisedText([&] { s->setPeriod(w.root, c.written); });
        Q5X::DeviantAssertions::enableAssertions(checks);
        standin::setReadOnly(w.root, false);
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(s->getPeriod(w.root).value(), c.shows);
        EXPECT_EQ(World::stateIn(s, w.root), held) << "the root's state is written in place";
    }

    World w(true);
    SampleTime const s = SampleTime::create(w.model, 1.0);
    ObjectIntf* const held = World::stateIn(s, w.root);
    {
        Q5X::Transaction t(w.root);
        s->setPeriod(w.root, 2.0);
        EXPECT_EQ(World::stateIn(s, w.root), held) << "written in place";
        ObjectIntf* const saved = World::snapshotIn(s, w.root);
        ASSERT_NE(saved, nullptr);
        s->setPeriod(w.root, 3.0);
        s->setMode(w.root, SampleTimeMode::CONSTANT);
        EXPECT_EQ(World::stateIn(s, w.root), held) << "later writes go in place too";
        EXPECT_EQ(World::snapshotIn(s, w.root), saved) << "and keep the first snapshot";
        t.commit();
    }
    Q5X::Transaction::undo(w.root);
    EXPECT_EQ(s->getPeriod(w.root).value(), 1.0);
    EXPECT_EQ(s->getMode(w.root), SampleTimeMode::PERIODIC);

    w.model->destroyModel();
    std::string const gone = "object accessed after its model has been destroyed";
    EXPECT_NE(testsupport::raisedText([&] { s->getPeriod(w.root); }).find(gone), std::string::npos);
    EXPECT_NE(testsupport::raisedText([&] { s->setPeriod(w.root, 3.0); }).find(gone), std::string::npos);
}

// The root's state is read and written where the table holds it, also when
// that is not the state made with the object: one the runtime has handed
// over in its place, or none at all while the object's first state is a
// child's.
TEST(SampleTimeAccess, TheRootIsServedByTheStateItsTableHolds)
{
    for (bool viaWrite : {false, true}) {
        SCOPED_TRACE(viaWrite ? "written after the hand-over" : "read after the hand-over");
        World w;
        SampleTime const s = SampleTime::create(w.model, 1.0);
        ObjectIntf* const made = World::stateIn(s, w.root);
        ObjectIntf* const copy = s->deviant_getCopyOfDeviation(w.root);
        s->internal_setDeviation(w.root, copy); // frees the state made with the object
        ASSERT_NE(copy, made);
        if (viaWrite)
            s->setPeriod(w.root, 2.0);
        double const shows = viaWrite ? 2.0 : 1.0;
        EXPECT_EQ(s->getPeriod(w.root).value(), shows);
        EXPECT_EQ(s->getPeriod(w.child).value(), shows) << "the child reads through to the root";
        EXPECT_EQ(World::stateIn(s, w.root), copy);
        EXPECT_EQ(World::stateAs(s, w.root)->getPeriod(w.root).value(), shows);
    }

    World w;
    SampleTime const inChild = SampleTime::create(Model(w.model.get(), w.child), 0.5);
    EXPECT_EQ(inChild->getPeriod(w.child).value(), 0.5);
    EXPECT_FALSE(World::ownsState(inChild, w.root));
    EXPECT_NE(testsupport::raisedText([&] { inChild->getPeriod(w.root); }), "") << "absent from the root";
    EXPECT_NE(testsupport::raisedText([&] { inChild->setPeriod(w.root, 3.0); }), "");
    EXPECT_EQ(inChild->getPeriod(w.child).value(), 0.5);
}

} // namespace sampletime_access_test
