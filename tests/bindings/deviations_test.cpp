// The deviation table on the test object type: which state serves an access,
// copy-on-write, undo snapshots, the root commit walk and the failures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviantTestObject.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"
#include "RaisedText.h"

namespace deviations_test {

using testsupport::expectRaises;

using Q5X::Deviant;
using Q5X::Model;
using Q5X::Transaction;
using Q5X::NSInterface::ObjectIntf;
using testsupport::createThing;
using testsupport::impl;
using testsupport::Thing;
using testsupport::ThingImpl;
using testsupport::ThingState;

using Table = ThingImpl::Table;

// The three texts separate the causes of a failed access: no real state visible in a usable
// deviant, a destroyed model, and a removed or null deviant.
constexpr char const* kNotPresent = "object is not present in deviant";
constexpr char const* kModelDestroyed = "object accessed after its model has been destroyed";
constexpr char const* kDeviantRemoved = "object accessed after its deviant has been removed";

// Reverses getAllDeviants while alive.
struct ReversedDeviantOrder {
    // The switch is global and the destructor sets it to false instead of restoring an earlier
    // value, so keep one guard alive at a time. Being a scoped object, it also resets the order
    // when an ASSERT leaves the test early.
    explicit ReversedDeviantOrder(bool on) { standin::reverseDeviantOrder() = on; }
    ~ReversedDeviantOrder() { standin::reverseDeviantOrder() = false; }
};

// This reads a state directly, without the object's lookup of a state by deviant. That is why a
// null deviant will do here, although the same argument on a Thing raises.
int valueIn(ObjectIntf* state) { return Table::stateOf(state)->getValue(Deviant()); }

// A model with an undo stack on its root and a few deviants. Every test ends
// with the model destroyed and checks that no object or state is left.
class DeviationsTest : public ::testing::Test {
protected:
    // The handles local to a test body are gone by now, so whatever the counters still show above
    // their starting values is a leak. Resetting sFailCopies keeps an unused failure from hitting
    // a copy in the next test.
    void TearDown() override
    {
        model->destroyModel();
        EXPECT_EQ(ThingImpl::sLive, fThingsBefore);
        EXPECT_EQ(ThingState::sLive, fStatesBefore);
        ThingState::sFailCopies = 0;
    }
    int states() const { return ThingState::sLive; }

    // Members are initialised in declaration order, so both counts are taken before the model
    // exists. The deviants come from model and must stay below it.
    int fThingsBefore = ThingImpl::sLive;
    int fStatesBefore = ThingState::sLive;
    Model model = standin::createModel(true);
    Deviant root = model->getRootDeviant();
    Deviant child = model->createDeviant(true);
    Deviant plain = model->createDeviant(false); // no undo stack
};

TEST_F(DeviationsTest, ReadWithoutOwnStateSeesTheRootSnapshotElseTheRootState)
{
    Thing a = createThing(model, root, 1);
    EXPECT_EQ(a->getValue(child), 1);
    {
        Transaction t(root);
        a->setValue(root, 2);
        EXPECT_EQ(a->getValue(root), 2);
        EXPECT_EQ(a->getValue(child), 1) << "the root's snapshot, not its changed state";
        t.commit();
    }
    // The commit walk gave the child its own copy of what it saw; a deviant
    // made afterwards reads the root state.
    EXPECT_EQ(a->getValue(child), 1);
    // This deviant did not exist when the commit walk handed out copies of 1, so it falls through
    // to the root's current 2.
    EXPECT_EQ(a->getValue(model->createDeviant(false)), 2);
}

TEST_F(DeviationsTest, FirstWriteCopiesTheVisibleStateOnceAndLaterWritesChangeThatCopy)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 7);
    Transaction t(root);
    a->setValue(root, 2); // the child now sees the root's snapshot (1)
    // The baseline is taken after the root's write, because that write made a snapshot state of
    // its own.
    int const before = states();

    // Setting the friend copies the whole state, not one field. The value 1 arrives with it
    // although only the friend was written.
    a->setFriend(plain, b);
    EXPECT_EQ(states(), before + 1);
    EXPECT_EQ(a->getValue(plain), 1) << "copied from the visible snapshot";
    ObjectIntf* const copy = plain.getStateOfObject(a.get());
    ASSERT_TRUE(Q5X::Deviant::isRealState(copy));

    // The second write must find the state made by the first. The count and the pointer both stay
    // the same, and the friend set earlier survives.
    a->setValue(plain, 5);
    EXPECT_EQ(states(), before + 1);
    EXPECT_EQ(plain.getStateOfObject(a.get()), copy);
    EXPECT_EQ(a->getValue(plain), 5);
    EXPECT_EQ(a->getFriend(plain).get(), b.get());
    EXPECT_EQ(a->getValue(root), 2);
}

// What the first and the second write of an object save as its undo
// snapshot, by deviant, transaction and whether the deviant held a state.
TEST_F(DeviationsTest, UndoSnapshotRules)
{
    enum class Kind { Root, RootWithoutUndo, ChildWithUndo, ChildWithoutUndo };
    // CopyOfOld is a separate state with the earlier value. Absence is the FallbackToRoot marker,
    // recording that the deviant had no state of its own, so an undo has no old state to put back.
    enum class Snapshot { None, CopyOfOld, Absence };
    struct Case {
        char const* name;
        Kind kind;
        bool inTransaction;
        bool held; // the deviant wrote the object before the transaction
        Snapshot expected;
        // A first write can cost a state in two ways: a snapshot of the held state, or the
        // deviant's own first copy. A child that holds nothing pays for its own copy but records
        // its absence as a marker, so the total is 1 and not 2.
        int newStatesOnFirstWrite;
    };
    Case const cases[] = {
        {"root in a transaction", Kind::Root, true, true, Snapshot::CopyOfOld, 1},
        {"root outside a transaction", Kind::Root, false, true, Snapshot::None, 0},
        {"root without undo stack", Kind::RootWithoutUndo, true, true, Snapshot::None, 0},
        {"child, object not held", Kind::ChildWithUndo, true, false, Snapshot::Absence, 1},
        {"child, object held", Kind::ChildWithUndo, true, true, Snapshot::CopyOfOld, 1},
        {"child outside a transaction", Kind::ChildWithUndo, false, false, Snapshot::None, 1},
        {"child without undo stack", Kind::ChildWithoutUndo, true, false, Snapshot::None, 1},
    };
    // Whether the root has an undo stack is decided when the model is made, so that case needs a
    // second model. It has to be destroyed at the end of the test for the counts in TearDown to
    // match.
    Model noUndo = standin::createModel(false);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = c.kind == Kind::RootWithoutUndo ? noUndo : model;
        Deviant d = c.kind == Kind::ChildWithUndo      ? child
                    : c.kind == Kind::ChildWithoutUndo ? plain
                                                       : m->getRootDeviant();
        Thing a = createThing(m, m->getRootDeviant(), 1);
        // This write comes before the transaction opens, so it leaves no snapshot. It makes old 3
        // in the held cases, while a child that holds nothing reads 1 from the root.
        if (c.held)
            a->setValue(d, 3);
        int const old = a->getValue(d);
        std::unique_ptr<Transaction> t;
        if (c.inTransaction)
            t = std::make_unique<Transaction>(d);

        int const before = states();
        a->setValue(d, 10);
        EXPECT_EQ(states() - before, c.newStatesOnFirstWrite);
        ObjectIntf* const snapshot = d.getSavedOldStateOfObject(a.get());
        switch (c.expected) {
        case Snapshot::None:
            EXPECT_EQ(snapshot, nullptr);
            break;
        case Snapshot::Absence:
            EXPECT_EQ(snapshot, Deviant::FallbackToRoot);
            break;
        case Snapshot::CopyOfOld:
            ASSERT_TRUE(Q5X::Deviant::isRealState(snapshot));
            // The snapshot must not be the live state, or the write of 10 would change it too. The
            // root has id 0 and its state sits in the table's root field, so that is where the
            // live one is looked up.
            EXPECT_NE(snapshot, d.getDeviantId() == 0 ? impl(a)->table().rootState() : d.getStateOfObject(a.get()));
            EXPECT_EQ(valueIn(snapshot), old);
            break;
        }

        // One snapshot per object and transaction is enough: the write of 11 must keep the one
        // from before 10, or an undo would stop halfway.
        int const afterFirst = states();
        a->setValue(d, 11);
        EXPECT_EQ(states(), afterFirst) << "the second write saves nothing";
        EXPECT_EQ(d.getSavedOldStateOfObject(a.get()), snapshot);
        if (t)
            t->commit();
    }
    noUndo->destroyModel();
}

TEST_F(DeviationsTest, AccessThroughADeviantOfAnotherModelIsServedByTheRoot)
{
    Model other = standin::createModel(true);
    Deviant foreign = other->createDeviant(true);
    Thing a = createThing(model, root, 1);
    EXPECT_EQ(a->getValue(foreign), 1);
    // The write lands in the root's state, since the foreign deviant belongs to another model. Its
    // own entry for the object stays at FallbackToRoot, so no state is left there for the other
    // model to clean up.
    a->setValue(foreign, 4);
    EXPECT_EQ(a->getValue(root), 4);
    EXPECT_EQ(foreign.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    other->destroyModel();
}

TEST_F(DeviationsTest, AfterModelDestructionEveryAccessReportsItAndNothingIsValid)
{
    Thing a = createThing(model, root, 1);
    a->setValue(child, 2);
    // The handle keeps the object alive past its model. The root field then holds the
    // ModelDestroyed marker, which makes each later access report the cause. TearDown calls
    // destroyModel a second time, so repeating the call has to be harmless.
    model->destroyModel();
    EXPECT_TRUE(impl(a)->getRootDeviant().isNull());
    EXPECT_EQ(impl(a)->table().rootState(), Deviant::ModelDestroyed);
    for (Deviant d : {root, child, plain}) {
        SCOPED_TRACE(d.getDeviantId());
        expectRaises([&] { a->getValue(d); }, kModelDestroyed);
        expectRaises([&] { a->setValue(d, 3); }, kModelDestroyed);
        EXPECT_FALSE(a->deviant_isValid(d));
    }
}

TEST_F(DeviationsTest, DestroyedInOneDeviantIsGoneThereOnly)
{
    Thing a = createThing(model, root, 1);
    Deviant other = model->createDeviant(true);
    a->setValue(child, 2);
    a->setValue(other, 3);
    // Destruction replaces the child's state with the InvalidObject marker. Going back to
    // FallbackToRoot would make the object visible again with the root's value 1.
    a->internal_destroyDeviation(child);
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::InvalidObject);
    EXPECT_FALSE(a->deviant_isValid(child));
    expectRaises([&] { a->getValue(child); }, kNotPresent);
    expectRaises([&] { a->setValue(child, 4); }, kNotPresent);
    EXPECT_EQ(a->getValue(other), 3);
    EXPECT_EQ(a->getValue(root), 1);

    // Destroyed in the root: a deviant reading through the root loses it, one
    // holding its own state keeps it.
    a->internal_destroyDeviation(root);
    // plain holds no state and looks through to the root, so it loses the object. other has held 3
    // since its write and does not depend on the root.
    EXPECT_FALSE(a->deviant_isValid(root));
    EXPECT_FALSE(a->deviant_isValid(plain));
    expectRaises([&] { a->getValue(plain); }, kNotPresent);
    EXPECT_EQ(a->getValue(other), 3);
    EXPECT_TRUE(a->deviant_isValid(other));
}

TEST_F(DeviationsTest, CreateDeviationKeepsARealStateAndReplacesAMarker)
{
    Thing a = createThing(model, root, 1);
    a->setValue(child, 2);
    ObjectIntf* const held = child.getStateOfObject(a.get());
    // A null result means nothing was created because a real state was already there. Callers must
    // not take it for a failure.
    EXPECT_EQ(a->internal_createDeviation(child), nullptr);
    EXPECT_EQ(child.getStateOfObject(a.get()), held);
    EXPECT_EQ(a->getValue(child), 2);

    // Both places a marker can sit are covered: the child's own entry and the root field. The
    // child goes first, while the root still holds 1, so its 0 shows that the new state was not
    // copied from the root.
    for (Deviant d : {child, root}) {
        SCOPED_TRACE(d.getDeviantId());
        a->internal_destroyDeviation(d);
        ObjectIntf* const made = a->internal_createDeviation(d);
        ASSERT_TRUE(Q5X::Deviant::isRealState(made));
        EXPECT_EQ(a->internal_getDeviation(d), made);
        EXPECT_TRUE(a->deviant_isValid(d));
        EXPECT_EQ(a->getValue(d), 0) << "a new, empty state";
    }
}

TEST_F(DeviationsTest, CommitHookOfAnotherDeviantChangesNothing)
{
    Thing a = createThing(model, root, 1);
    Transaction t(root);
    a->setValue(root, 2);
    int const before = states();
    // The hook is called by hand for the child while the root's transaction is open. Only a call
    // for the root may start the walk, so neither child nor plain gets a copy of the root's
    // snapshot.
    a->deviant_commitTransientState(child);
    EXPECT_EQ(states(), before);
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(plain.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    t.commit();
}

TEST_F(DeviationsTest, RootCommitOfAnObjectTheRootDoesNotHoldChangesNothing)
{
    // An object made in a child leaves the root field null, which differs from a destroyed marker.
    // With no root state there is nothing to hand to the other deviants, and the walk must cope
    // with the null.
    Thing a = createThing(model, child, 1); // made in the child: no root state
    ASSERT_EQ(impl(a)->table().rootState(), nullptr);
    int const before = states();
    a->deviant_commitTransientState(root);
    EXPECT_EQ(states(), before);
    EXPECT_EQ(plain.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_FALSE(a->deviant_isValid(plain));
    EXPECT_EQ(a->getValue(child), 1);
}

// The walk, in both orders of getAllDeviants: deviants reading through the
// root get a copy of the state before the change, deviants holding their own
// state (a marker too) keep it, and an open transaction whose snapshot is the
// absence gets a private copy as its snapshot instead.
TEST_F(DeviationsTest, RootCommitWalkReachesEveryDeviantInEitherOrder)
{
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reversed" : "creation order");
        ReversedDeviantOrder const order(reverse);
        // Each pass uses a new object and new deviants, so the copies handed out in the first
        // order cannot satisfy the checks of the second.
        Thing a = createThing(model, root, 1);
        Deviant throughRoot1 = model->createDeviant(false);
        Deviant own = model->createDeviant(false);
        Deviant destroyed = model->createDeviant(false);
        Deviant inTransaction = model->createDeviant(true);
        Deviant throughRoot2 = model->createDeviant(true);
        a->setValue(own, 5);
        ObjectIntf* const ownState = own.getStateOfObject(a.get());
        a->internal_destroyDeviation(destroyed);
        {
            Transaction tx(inTransaction);
            // The deviant now holds 6, and its snapshot says it held nothing before. Had that
            // marker stayed, the abort would send the deviant back to the root, where it would
            // read the committed 2 instead of the 1 it saw.
            a->setValue(inTransaction, 6);
            ASSERT_EQ(inTransaction.getSavedOldStateOfObject(a.get()), Deviant::FallbackToRoot);
            {
                Transaction t(root);
                a->setValue(root, 2);
                t.commit();
            }
            ObjectIntf* const snapshot = inTransaction.getSavedOldStateOfObject(a.get());
            ASSERT_TRUE(Q5X::Deviant::isRealState(snapshot));
            EXPECT_EQ(valueIn(snapshot), 1);
        } // aborted: the deviant keeps a private copy of what it saw
        EXPECT_EQ(a->getValue(inTransaction), 1);
        // The root moves on to 3 so that the reads below can show that the copies are private. A
        // deviant still reading through the root would answer 3 instead of 1.
        a->setValue(root, 3);
        for (Deviant d : {throughRoot1, throughRoot2}) {
            EXPECT_TRUE(Q5X::Deviant::isRealState(d.getStateOfObject(a.get())));
            EXPECT_EQ(a->getValue(d), 1);
        }
        EXPECT_EQ(own.getStateOfObject(a.get()), ownState);
        EXPECT_EQ(a->getValue(own), 5);
        EXPECT_EQ(destroyed.getStateOfObject(a.get()), Deviant::InvalidObject);
    }
}

TEST_F(DeviationsTest, CopyOfADeviationPassesMarkersThrough)
{
    Thing a = createThing(model, root, 1);
    // The child has no state of its own, so there is nothing to copy and the marker itself comes
    // back. Callers have to test with isRealState before they use or destroy the result.
    EXPECT_EQ(a->deviant_getCopyOfDeviation(child), Deviant::FallbackToRoot);
    a->internal_destroyDeviation(plain);
    EXPECT_EQ(a->deviant_getCopyOfDeviation(plain), Deviant::InvalidObject);

    a->setValue(child, 4);
    // The copy belongs to the caller and is not entered in the deviant. Without
    // deviant_destroyState below, the state count in TearDown would be one too high.
    ObjectIntf* const copy = a->deviant_getCopyOfDeviation(child);
    ASSERT_TRUE(Q5X::Deviant::isRealState(copy));
    EXPECT_NE(copy, child.getStateOfObject(a.get()));
    EXPECT_EQ(valueIn(copy), 4);
    a->deviant_destroyState(copy);
}

TEST_F(DeviationsTest, HandingBackTheHeldStateDeletesNothing)
{
    Thing a = createThing(model, root, 1);
    a->setValue(child, 2);
    int const before = states();
    for (Deviant d : {root, child}) {
        SCOPED_TRACE(d.getDeviantId());
        ObjectIntf* const held = a->internal_getDeviation(d);
        // Setting a state normally deletes the one it replaces. Here both are the same pointer, so
        // the table has to compare them first or it would keep a pointer to a deleted state.
        a->internal_setDeviation(d, held);
        EXPECT_EQ(a->internal_getDeviation(d), held);
        EXPECT_EQ(states(), before);
        a->setValue(d, 9); // ASan reports a use after free here if it was deleted
        EXPECT_EQ(a->getValue(d), 9);
    }
    // Another state replaces and deletes the held one.
    a->internal_setDeviation(child, ThingImpl::Table::asDeviantImpl(ThingImpl::createDeviation(child)));
    // One state was created and the held one deleted, so the total is unchanged. The value 0
    // instead of 9 shows that the new, empty state is in place.
    EXPECT_EQ(states(), before);
    EXPECT_EQ(a->getValue(child), 0);
}

// Reads and writes never answer null or a marker: they raise and touch nothing.
TEST_F(DeviationsTest, AccessThatFindsNoRealStateRaisesAndChangesNothing)
{
    enum class Through { Root, Child, Plain };
    struct Case {
        char const* name;
        bool madeInPlain; // then the root holds nothing
        std::function<void(Thing const&)> prepare;
        Through through;
    };
    // The cases cover the ways to end without a real state: a marker in the root field, where
    // FallbackToRoot leads nowhere further, a marker in the child, and a root field that was never
    // filled.
    Case const cases[] = {
        {"FallbackToRoot in the root field", false,
         [this](Thing const& a) { a->internal_setDeviation(root, Deviant::FallbackToRoot); }, Through::Root},
        {"FallbackToRoot in the root field, read through a child", false,
         [this](Thing const& a) { a->internal_setDeviation(root, Deviant::FallbackToRoot); }, Through::Plain},
        {"destroyed in the root", false, [this](Thing const& a) { a->internal_destroyDeviation(root); },
         Through::Root},
        {"destroyed in the child", false, [this](Thing const& a) { a->internal_destroyDeviation(child); },
         Through::Child},
        {"never in the root", true, [](Thing const&) {}, Through::Root},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Thing a = createThing(model, c.madeInPlain ? plain : root, 1);
        c.prepare(a);
        Deviant const d = c.through == Through::Root ? root : c.through == Through::Child ? child : plain;
        // This may be a marker or null. It is kept as it is and compared after the failed calls to
        // show that neither the read nor the write replaced it.
        ObjectIntf* const held = a->internal_getDeviation(d);
        int const before = states();
        // The open transaction gives a failing write somewhere to save a snapshot. The null result
        // further down therefore means that the write raised before recording anything, not that
        // recording was impossible.
        Transaction t(d);
        expectRaises([&] { a->getValue(d); }, kNotPresent);
        expectRaises([&] { a->setValue(d, 2); }, kNotPresent);
        EXPECT_EQ(a->internal_getDeviation(d), held);
        EXPECT_EQ(d.getSavedOldStateOfObject(a.get()), nullptr);
        EXPECT_EQ(states(), before);
        t.commit();
    }
}

TEST_F(DeviationsTest, AccessFailuresComeBeforeAnyChange)
{
    Thing a = createThing(model, root, 1);
    // Both deviants are in a transaction, so a failure could leave behind a state as well as a
    // snapshot entry. The checks look for both.
    Transaction tc(child);
    Transaction tr(root);

    // A failed copy on the first write in a deviant leaves no state behind.
    ThingState::sFailCopies = 1;
    int const before = states();
    // The copy has to succeed before the deviant's entry or its undo record is touched. Otherwise
    // the entry would no longer be FallbackToRoot or a snapshot would remain.
    expectRaises([&] { a->setValue(child, 2); }, "state copy failed");
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), nullptr);
    EXPECT_EQ(states(), before);

    // A failed snapshot copy in the root leaves the root state as it was.
    ThingState::sFailCopies = 1;
    expectRaises([&] { a->setValue(root, 2); }, "state copy failed");
    EXPECT_EQ(root.getSavedOldStateOfObject(a.get()), nullptr);
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_EQ(states(), before);

    // A read-only deviant refuses the write before anything is made.
    standin::setReadOnly(child, true);
    expectRaises([&] { a->setValue(child, 2); }, "deviant is not writable");
    EXPECT_EQ(a->getValue(child), 1);
    EXPECT_EQ(states(), before);
    standin::setReadOnly(child, false);

    tr.commit();
    tc.commit();
}

// A failed first snapshot in the root after k others, whether the record
// has room for its entry or must grow: no entry stays, the later saves
// find their own, and the abort restores every object.
TEST_F(DeviationsTest, AFailedFirstSnapshotLeavesNoEntryAfterAnyNumberOfSaves)
{
    // k is the number of entries already in the undo record when the copy fails. Going from 0 to 5
    // tries the failure at several fill levels, since growing the record is a separate path from
    // using spare room.
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        std::vector<Thing> earlier;
        for (int i = 0; i < k; ++i)
            earlier.push_back(createThing(model, root, 10 + i));
        Thing const a = createThing(model, root, 1);
        Thing const later = createThing(model, root, 2);
        // All objects exist by now and no snapshot has been made, so the count must return to
        // exactly this number after the abort.
        int const before = states();
        {
            Transaction t(root);
            for (int i = 0; i < k; ++i)
                earlier[i]->setValue(root, 20 + i);
            ThingState::sFailCopies = 1;
            expectRaises([&] { a->setValue(root, 3); }, "state copy failed");
            EXPECT_EQ(root.getSavedOldStateOfObject(a.get()), nullptr);
            EXPECT_EQ(a->getValue(root), 1);
            // This object is saved right after the failure and takes the next entry. A leftover
            // entry for a would shift or confuse the lookups below.
            later->setValue(root, 4);
            a->setValue(root, 5);
            // a is saved by the write of 5, its first successful one, and not again by the write
            // of 6. The snapshot therefore holds 1, the value from before the transaction.
            a->setValue(root, 6);
            EXPECT_EQ(valueIn(root.getSavedOldStateOfObject(a.get())), 1);
            EXPECT_EQ(valueIn(root.getSavedOldStateOfObject(later.get())), 2);
            // With k = 2 the two earlier objects were created with 10 and 11 and changed to 20 and
            // 21. Their snapshots must still read 10 and 11.
            for (int i = 0; i < k; ++i)
                EXPECT_EQ(valueIn(root.getSavedOldStateOfObject(earlier[i].get())), 10 + i);
        }
        // The block ended without a commit, so the transaction was aborted. Each object is back at
        // its value from before, including a, whose first write had failed.
        EXPECT_EQ(a->getValue(root), 1);
        EXPECT_EQ(later->getValue(root), 2);
        for (int i = 0; i < k; ++i)
            EXPECT_EQ(earlier[i]->getValue(root), 10 + i);
        EXPECT_EQ(states(), before);
    }
}

TEST_F(DeviationsTest, RemovedOrNullDeviantAndUnattachedObjectAreReported)
{
    Thing a = createThing(model, root, 1);
    Deviant gone = model->createDeviant(true);
    // This gives the deviant a state of its own before it is removed. The removal has to delete
    // that state, or the count in TearDown would not match.
    a->setValue(gone, 2);
    model->removeDeviant(gone);
    // A handle to a removed deviant and a null handle report the same message, so callers cannot
    // tell them apart by the text.
    for (Deviant d : {gone, Deviant()}) {
        SCOPED_TRACE(d.getDeviantId());
        expectRaises([&] { a->getValue(d); }, kDeviantRemoved);
        expectRaises([&] { a->setValue(d, 3); }, kDeviantRemoved);
        EXPECT_FALSE(a->deviant_isValid(d));
    }

    // This object belongs to no model, so even a valid root deviant cannot serve it. The access
    // ends in an internal assertion, not in one of the three messages for attached objects.
    Thing loose(new ThingImpl(), root); // never attached to a model
    expectRaises([&] { loose->getValue(root); }, "Internal assertion without a message detected! Please fix me asap");
    expectRaises([&] { loose->setValue(root, 1); }, "Internal assertion without a message detected!");
}

} // namespace deviations_test
