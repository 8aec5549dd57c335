// The stand-in's models and deviants: state and snapshot tables, membership,
// ids, the object list, reference records, assertions, deviant removal and
// model destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "DeviantTestObject.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"

namespace model_test {

using Q5X::Deviant;
using Q5X::Model;
using Q5X::Transaction;
using Q5X::NSInterface::ModelIntf;
using Q5X::NSInterface::ObjectIntf;
using testsupport::createThing;
using testsupport::impl;
using testsupport::Thing;
using testsupport::ThingImpl;
using testsupport::ThingState;

// Makes a detached state for a null deviant, so it belongs to no object yet. The caller must hand
// it to a save or a state table, or free it with deviant_destroyState; otherwise the state count
// checked in TearDown stays one too high.
ObjectIntf* newState() { return ThingImpl::Table::asDeviantImpl(ThingImpl::createDeviation(Deviant())); }

// Gives each test its own model with a root and one child, and checks for leaks at the end.
// Whatever a test creates must be freed by its own handles or by the destruction of this model; a
// second model made in a test has to be destroyed by that test.
class ModelTest : public ::testing::Test {
protected:
    // Runs after the test body, when the body's local handles and transactions are already gone.
    // Whatever is still alive then is held by the model, so destroyModel has to bring both live
    // counts back to where they started.
    void TearDown() override
    {
        model->destroyModel();
        EXPECT_EQ(ThingImpl::sLive, fThingsBefore);
        EXPECT_EQ(ThingState::sLive, fStatesBefore);
    }

    // Members are initialised in the order they are declared, so both counts are taken before the
    // model exists. Moved below it, they could include objects the model itself brings along and
    // hide a leak.
    int fThingsBefore = ThingImpl::sLive;
    int fStatesBefore = ThingState::sLive;
    Model model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant root = model->getRootDeviant();
    Deviant child = model->createDeviant(true);
};

TEST_F(ModelTest, DeviantHandlesAreNullSafeAndTheRootIsTheOnlyIdZero)
{
    // A null handle answers -1, which keeps it apart from the root's id 0, and its own root is
    // null again instead of an error.
    Deviant const none;
    EXPECT_EQ(none.getDeviantId(), -1);
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(none.getRootDeviant().isNull());
    EXPECT_FALSE(none.hasUndoStack());
    EXPECT_FALSE(none.isWithinTransaction());

    EXPECT_EQ(root.getDeviantId(), 0);
    EXPECT_EQ(root.getRootDeviant(), root);
    EXPECT_TRUE(root.hasUndoStack()) << "createNewModel keeps an undo stack on the root";
    EXPECT_GT(child.getDeviantId(), 0);
    EXPECT_EQ(child.getRootDeviant(), root);
    EXPECT_FALSE(model->createDeviant(false).hasUndoStack());

    // The markers travel as ordinary state pointers, so they must differ from each other and from
    // nullptr. The snapshot lookup relies on this: nullptr means no entry, FallbackToRoot means an
    // entry that recorded no state.
    ObjectIntf* const markers[] = {Deviant::FallbackToRoot, Deviant::InvalidObject, Deviant::ModelDestroyed};
    for (ObjectIntf* m : markers)
        EXPECT_NE(m, nullptr);
    EXPECT_NE(markers[0], markers[1]);
    EXPECT_NE(markers[0], markers[2]);
    EXPECT_NE(markers[1], markers[2]);
}

TEST_F(ModelTest, AMissingStateIsFallbackToRootAndClearingAnEntryDropsItsCount)
{
    // The object is created in the root, so the child has no state of its own for it. The null
    // handle gives the same answer.
    Thing a = createThing(model, root, 1);
    for (Deviant d : {child, Deviant()})
        EXPECT_EQ(d.getStateOfObject(a.get()), Deviant::FallbackToRoot);

    // The table holds one count per object with an entry, not per state stored: the first set
    // gives count + 1, the second set leaves it there, and storing FallbackToRoot removes the
    // entry and returns to count.
    int const count = a->numRef();
    ObjectIntf* const s = newState();
    child.setStateOfObject(a.get(), s);
    EXPECT_EQ(child.getStateOfObject(a.get()), s);
    EXPECT_EQ(a->numRef(), count + 1);
    child.setStateOfObject(a.get(), s); // replacing keeps the one count
    EXPECT_EQ(a->numRef(), count + 1);
    child.setStateOfObject(a.get(), Deviant::FallbackToRoot);
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(a->numRef(), count);
    a->deviant_destroyState(s); // the table never deletes what it replaces
}

TEST_F(ModelTest, SnapshotsReplaceEarlierOnesAndBelongToTheDeviant)
{
    Thing a = createThing(model, root, 1);
    // Taken after the object exists, so its own root state is part of the baseline and only the
    // snapshots change the number.
    int const states = ThingState::sLive;
    {
        Transaction t(child);
        ObjectIntf* const first = newState();
        ObjectIntf* const second = newState();
        child.saveOldStateOfObject(a.get(), first);
        child.saveOldStateOfObject(a.get(), second);
        // Two states were made and the first died when the second took its place, which leaves one
        // above the baseline.
        EXPECT_EQ(ThingState::sLive, states + 1) << "the replaced snapshot is destroyed";
        child.saveOldStateOfObject(a.get(), second);
        EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), second) << "saving the held one again destroys nothing";
        // Saving null destroys the held snapshot but keeps an entry, which says that the object
        // had no state here. The lookup therefore answers FallbackToRoot and not nullptr.
        child.saveOldStateOfObject(a.get(), nullptr);
        EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), Deviant::FallbackToRoot);
        EXPECT_EQ(ThingState::sLive, states);
        child.saveOldStateOfObject(a.get(), newState());
    } // aborted: the snapshot is handed to the object in the child
    // The transaction ended without a commit, so its snapshot became the child's state for the
    // object. It is still the one state above the baseline, now owned by the child.
    EXPECT_TRUE(Q5X::Deviant::isRealState(child.getStateOfObject(a.get())));
    EXPECT_EQ(ThingState::sLive, states + 1);

    // Outside a transaction there is nothing to undo: the snapshot goes at once.
    child.saveOldStateOfObject(a.get(), newState());
    // The state just made was destroyed inside the save, so the number still counts only the one
    // restored by the abort before.
    EXPECT_EQ(ThingState::sLive, states + 1);
    EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), nullptr);
}

// What a first save makes: the state to hand over, an object whose snapshot
// it saves first, and whether it then fails.
struct Maker {
    Deviant d;
    ObjectIntf* answer = nullptr;
    // When set, this object is saved into the same deviant while the outer save is still running,
    // so the record grows in the middle of a first save.
    Q5X::NSInterface::ClassObjectIntf const* alsoSave = nullptr;
    bool fail = false;
    // Raised before anything can throw, so failed attempts are counted too.
    int calls = 0;

    // Static with an untyped context so that it can be passed as a plain function pointer; the
    // context must point to a Maker that lives through the save.
    static ObjectIntf* make(void* context)
    {
        auto* m = static_cast<Maker*>(context);
        ++m->calls;
        // This comes before the failure on purpose: with both set, the other object's entry is
        // already in the record when the exception leaves the outer save.
        if (m->alsoSave)
            m->d.saveOldStateOfObject(m->alsoSave, newState());
        if (m->fail)
            throw std::runtime_error("no snapshot");
        return m->answer;
    }
};

TEST_F(ModelTest, AFirstSaveMakesItsSnapshotOnceAndAFailedOneLeavesNoEntry)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 2);
    Thing c = createThing(model, root, 3);
    Thing d = createThing(model, root, 4);
    int const states = ThingState::sLive;
    int const countA = a->numRef();

    // The remaining fields keep their defaults, so this maker saves nothing else and does not
    // fail.
    Maker outside{child, newState()};
    child.saveOldStateOfObjectOnce(a.get(), &Maker::make, &outside);
    EXPECT_EQ(outside.calls, 0) << "nothing to undo outside a transaction";
    // The maker never ran, so the state was not handed over and still belongs to the test.
    a->deviant_destroyState(outside.answer);

    {
        Transaction t(child);
        Maker first{child, newState()};
        child.saveOldStateOfObjectOnce(a.get(), &Maker::make, &first);
        child.saveOldStateOfObjectOnce(a.get(), &Maker::make, &first);
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), first.answer);
        EXPECT_EQ(a->numRef(), countA + 1) << "one count per saved object";

        // A maker that answers null has the same effect as saving null: an entry exists, and it
        // says there was no state.
        Maker absent{child, nullptr};
        child.saveOldStateOfObjectOnce(c.get(), &Maker::make, &absent);
        EXPECT_EQ(child.getSavedOldStateOfObject(c.get()), Deviant::FallbackToRoot);

        // A failed make leaves no entry; where it saved another object first,
        // that one stays and every entry is still found where it is.
        int const countB = b->numRef();
        // The first maker fails at once; the second saves b and then fails. They run in this order
        // so that b has no entry when the second one saves it.
        Maker failing{child, nullptr, nullptr, true};
        Maker nested{child, nullptr, b.get(), true};
        EXPECT_THROW(child.saveOldStateOfObjectOnce(b.get(), &Maker::make, &failing), std::runtime_error);
        // The lookup gives nullptr, not FallbackToRoot: the failed save left no entry at all, and
        // the count it took on b went with it.
        EXPECT_EQ(child.getSavedOldStateOfObject(b.get()), nullptr);
        EXPECT_EQ(b->numRef(), countB);
        EXPECT_THROW(child.saveOldStateOfObjectOnce(d.get(), &Maker::make, &nested), std::runtime_error);
        EXPECT_EQ(child.getSavedOldStateOfObject(d.get()), nullptr);
        ObjectIntf* const savedB = child.getSavedOldStateOfObject(b.get());
        EXPECT_TRUE(Deviant::isRealState(savedB)) << "what the failed make saved stays";
        EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), first.answer);
        EXPECT_EQ(child.getSavedOldStateOfObject(c.get()), Deviant::FallbackToRoot);
        // The failed attempt must not make d look saved, or this second save would skip its maker
        // and the abort would have nothing to restore for d.
        Maker again{child, newState()};
        child.saveOldStateOfObjectOnce(d.get(), &Maker::make, &again);
        EXPECT_EQ(child.getSavedOldStateOfObject(d.get()), again.answer);
    } // aborted: every snapshot goes back to its object, none twice
    EXPECT_TRUE(Deviant::isRealState(child.getStateOfObject(a.get())));
    EXPECT_TRUE(Deviant::isRealState(child.getStateOfObject(b.get())));
    EXPECT_EQ(child.getStateOfObject(c.get()), Deviant::FallbackToRoot);
    EXPECT_TRUE(Deviant::isRealState(child.getStateOfObject(d.get())));
    // One restored state each for a, b and d. The entry for c recorded no state, so it adds
    // nothing, and the state made outside the transaction was destroyed by hand.
    EXPECT_EQ(ThingState::sLive, states + 3);
}

// A root's record finds an object's entry by the position the object notes
// for it: kept right when an entry leaves from the middle, apart from the
// child's record of the same object, and meaningless to the next record.
TEST_F(ModelTest, ARootRecordFindsEachEntryByTheObjectsOwnMarkOnly)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 2);
    Thing c = createThing(model, root, 3);
    int const countA = a->numRef();
    {
        Transaction t(root);
        Maker first{root, newState()};
        root.saveOldStateOfObjectOnce(a.get(), &Maker::make, &first);
        root.saveOldStateOfObjectOnce(a.get(), &Maker::make, &first);
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(a->numRef(), countA + 1);
        {
            // Both records now hold an entry for a. The position noted on the object serves the
            // root's record alone, so saving in the child must not disturb it.
            Transaction inChild(child);
            ObjectIntf* const childSnapshot = newState();
            child.saveOldStateOfObject(a.get(), childSnapshot);
            EXPECT_EQ(child.getSavedOldStateOfObject(a.get()), childSnapshot);
            EXPECT_EQ(root.getSavedOldStateOfObject(a.get()), first.answer);
        } // aborted: the child's snapshot goes back to the child

        // c's entry is placed, b saved behind it, then c's make fails.
        Maker nested{root, nullptr, b.get(), true};
        EXPECT_THROW(root.saveOldStateOfObjectOnce(c.get(), &Maker::make, &nested), std::runtime_error);
        EXPECT_EQ(root.getSavedOldStateOfObject(c.get()), nullptr);
        ObjectIntf* const savedB = root.getSavedOldStateOfObject(b.get());
        EXPECT_TRUE(Deviant::isRealState(savedB));
        // This save comes before b is looked up again, so the record grows once more after the
        // removal and a stale position for b could now lead to c's entry.
        Maker again{root, newState()};
        root.saveOldStateOfObjectOnce(c.get(), &Maker::make, &again);
        Maker notAgain{root, newState()};
        root.saveOldStateOfObjectOnce(b.get(), &Maker::make, &notAgain);
        EXPECT_EQ(notAgain.calls, 0) << "b was found where it moved to";
        // The maker was not called, so its state is still the test's to free. Any Thing can do
        // that, since the state is not tied to an object.
        a->deviant_destroyState(notAgain.answer);
        EXPECT_EQ(root.getSavedOldStateOfObject(a.get()), first.answer);
        EXPECT_EQ(root.getSavedOldStateOfObject(b.get()), savedB);
        EXPECT_EQ(root.getSavedOldStateOfObject(c.get()), again.answer);
        t.commit();
    }
    // Read anew instead of reusing countA, because the root has an undo stack and a committed
    // record kept there may still hold counts.
    int const countAfterCommit = a->numRef();
    {
        Transaction t(root);
        for (Thing const& x : {a, b, c})
            EXPECT_EQ(root.getSavedOldStateOfObject(x.get()), nullptr) << "marks of the last record";
        // In the last record a was saved first; here b is. The position still noted on a now leads
        // to b's entry, so a lookup must also check that the entry names the object it was asked
        // for.
        Maker takesAsPlace{root, newState()};
        root.saveOldStateOfObjectOnce(b.get(), &Maker::make, &takesAsPlace);
        Maker thenA{root, newState()};
        root.saveOldStateOfObjectOnce(a.get(), &Maker::make, &thenA);
        // Had the old mark been believed, a would have passed for saved and its maker would not
        // have run.
        EXPECT_EQ(thenA.calls, 1);
        EXPECT_EQ(root.getSavedOldStateOfObject(a.get()), thenA.answer);
        EXPECT_EQ(root.getSavedOldStateOfObject(b.get()), takesAsPlace.answer);
        EXPECT_EQ(root.getSavedOldStateOfObject(c.get()), nullptr);
    }
    EXPECT_EQ(a->numRef(), countAfterCommit) << "the aborted record's count went";
}

TEST_F(ModelTest, RemovingADeviantFreesItsStatesSnapshotsAndUndoRecords)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 2);
    int const states = ThingState::sLive;
    int const countA = a->numRef();
    int const countB = b->numRef();
    // Created with an undo stack, so that the commit below leaves an undo record which the removal
    // has to free too.
    Deviant gone = model->createDeviant(true);
    {
        Transaction t(gone);
        a->setValue(gone, 10);
        // The state of a in this deviant now holds a count on b. Freeing the state must release
        // that count, which the check on countB shows.
        a->setFriend(gone, b);
        t.commit();
    }
    // Left open across the removal, so there are live snapshots as well as states and undo
    // records. Its destructor runs only at the end of the test, when its deviant is long gone.
    Transaction open(gone);
    b->setValue(gone, 20);
    a->setValue(gone, 11);
    EXPECT_GT(ThingState::sLive, states);

    model->removeDeviant(gone);
    EXPECT_FALSE(gone.isValid());
    EXPECT_EQ(ThingState::sLive, states);
    EXPECT_EQ(a->numRef(), countA);
    EXPECT_EQ(b->numRef(), countB) << "the friend held by a state of the deviant";
    model->removeDeviant(gone); // again: nothing happens
    EXPECT_THROW(model->removeDeviant(root), Q5X::Exception);

    std::vector<Deviant> all;
    root.getAllDeviants(all);
    EXPECT_EQ(std::count(all.begin(), all.end(), gone), 0);
}

// The cycles A -> B -> A and C -> C hold counts through root states and
// through a child's states; nothing but the model keeps them.
TEST_F(ModelTest, DestroyingTheModelFreesEveryObjectDespiteCountedCycles)
{
    Model m = standin::createModel(true);
    Deviant r = m->getRootDeviant();
    Deviant c = m->createDeviant(true);
    // Taken after the model and its deviants are made but before the first object, so the objects
    // below must all disappear from these numbers.
    int const things = ThingImpl::sLive;
    int const states = ThingState::sLive;
    // Declared outside the block so that it outlives the model's destruction, unlike the handles
    // a, b and self.
    Thing kept;
    {
        Thing a = createThing(m, r, 1);
        Thing b = createThing(m, r, 2);
        Thing self = createThing(m, r, 3);
        a->setFriend(r, b);
        b->setFriend(r, a);
        self->setFriend(r, self);
        b->setFriend(c, self);
        Transaction open(r); // left open with a snapshot that names a
        a->setValue(r, 5);
        Transaction openInChild(c);
        self->setFriend(c, b);
        {
            // Not committed, so the creation of the fourth object is undone at the end of this
            // block. Only the outer handle keeps it alive from then on.
            Transaction t(r);
            kept = createThing(m, r, 4);
            kept->setFriend(r, a);
        }
        // Called while two transactions are open and handles still exist. Both are destroyed after
        // it, at the end of the block, and so meet a model that is already destroyed.
        m->destroyModel();
    }
    EXPECT_EQ(ThingImpl::sLive, things + 1) << "only the object still held by a handle";
    EXPECT_EQ(ThingState::sLive, states);
    EXPECT_FALSE(kept->deviant_isValid(r));
    EXPECT_THROW(kept->getValue(r), Q5X::Exception);
    kept = Thing();
    EXPECT_EQ(ThingImpl::sLive, things);
    EXPECT_TRUE(m->isDestroyed());
    EXPECT_FALSE(r.isValid());
    EXPECT_FALSE(c.isValid());
    m->destroyModel(); // again: nothing happens
}

TEST_F(ModelTest, AssertionsAlwaysThrowWhereTheyMust)
{
    Thing a = createThing(model, root, 1);
    Deviant readOnly = model->createDeviant(true);
    standin::setReadOnly(readOnly, true);
    Deviant removed = model->createDeviant(true);
    model->removeDeviant(removed);

    // This assertion throws for every kind of deviant and with or without an object, so writable
    // ones are in the list too.
    for (Deviant d : {root, child, readOnly, removed, Deviant()}) {
        SCOPED_TRACE(d.getDeviantId());
        EXPECT_THROW(d.assertObjectNotPresentInDeviant(a.get()), Q5X::Exception);
        EXPECT_THROW(d.assertObjectNotPresentInDeviant(nullptr), Q5X::Exception);
    }
    for (Deviant d : {readOnly, removed, Deviant()}) {
        SCOPED_TRACE(d.getDeviantId());
        EXPECT_THROW(d.internal_assertWritable(a.get()), Q5X::Exception);
        EXPECT_THROW(d.assertWritable(nullptr), Q5X::Exception);
    }
    // A writable deviant is enough; the check accepts a null object.
    EXPECT_TRUE(root.internal_assertWritable(nullptr));
    EXPECT_TRUE(child.assertWritable(a.get()));

    // The switch guards assertWritable and the table's check; the internal
    // check itself never yields.
    bool const old = Q5X::DeviantAssertions::enableAssertions(false);
    EXPECT_TRUE(old);
    EXPECT_TRUE(readOnly.assertWritable(nullptr));
    EXPECT_THROW(readOnly.internal_assertWritable(nullptr), Q5X::Exception);
    // With the check off, the write to the read-only deviant goes through and stores a real state,
    // which is read back after the switch is on again.
    a->setValue(readOnly, 2);
    EXPECT_FALSE(Q5X::DeviantAssertions::enableAssertions(old));
    EXPECT_EQ(a->getValue(readOnly), 2);
}

TEST_F(ModelTest, AReadOnlyDeviantRefusesWritesAndCreationButReads)
{
    Thing a = createThing(model, root, 1);
    standin::setReadOnly(child, true);
    int const things = ThingImpl::sLive;
    EXPECT_EQ(a->getValue(child), 1);
    EXPECT_THROW(a->setValue(child, 2), Q5X::Exception);
    EXPECT_THROW(a->destroy(child), Q5X::Exception);
    EXPECT_THROW(createThing(model, child, 3), Q5X::Exception);
    // The refused creation must also free the object it may have made already.
    EXPECT_EQ(ThingImpl::sLive, things);
    // The refused write and the refused destroy must leave no state behind, or the child would
    // stop following the root's value.
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    standin::setReadOnly(child, false);
    a->setValue(child, 2);
    EXPECT_EQ(a->getValue(child), 2);
}

TEST_F(ModelTest, AllDeviantsComeRootFirstInCreationOrderAndTheHookReversesThem)
{
    Deviant removed = model->createDeviant(false);
    Deviant last = model->createDeviant(false);
    model->removeDeviant(removed);
    // Starts with one null handle, which would still be in the result if the call appended instead
    // of replacing.
    std::vector<Deviant> all{Deviant()}; // the list is filled anew
    child.getAllDeviants(all);
    EXPECT_EQ(all, (std::vector<Deviant>{root, child, last}));

    // A global switch, so it is set back before the result is checked and does not affect other
    // tests.
    standin::reverseDeviantOrder() = true;
    root.getAllDeviants(all);
    standin::reverseDeviantOrder() = false;
    EXPECT_EQ(all, (std::vector<Deviant>{last, child, root}));

    Deviant().getAllDeviants(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(ModelTest, ReferenceRecordsAcceptNullAndRemovedTargets)
{
    Model other = standin::createModel(false);
    Deviant removed = model->createDeviant(false);
    model->removeDeviant(removed);
    static Q5X::IntrospectiveMethods const kTable{};
    Q5X::IntrospectiveMethods const* const table = &kTable;
    bool const logWas = standin::callLogEnabled();
    for (bool logOn : {false, true}) {
        SCOPED_TRACE(logOn ? "log on" : "log off");
        standin::callLogEnabled() = logOn;
        // Three targets that have no place in this model: a null handle, a removed deviant and the
        // root of another model.
        for (Deviant target : {Deviant(), removed, other->getRootDeviant()}) {
            EXPECT_NO_THROW(root.setOrAddReferred(target, table, 3));
            EXPECT_NO_THROW(root.removeReferred(target, table, 3));
            EXPECT_NO_THROW(root.removeReferred(target, table, 3)); // absent: nothing happens
            EXPECT_NO_THROW(Deviant().setOrAddReferred(target, nullptr, 0));
            EXPECT_EQ(standin::referenceCount(root, target, table, 3), 0);
        }
    }
    standin::callLogEnabled() = true;
    // References are counted, not just noted: two adds and one removal leave 1, and the second
    // removal brings it to 0.
    root.setOrAddReferred(child, table, 1);
    root.setOrAddReferred(child, table, 1);
    root.removeReferred(child, table, 1);
    EXPECT_EQ(standin::referenceCount(root, child, table, 1), 1);
    root.removeReferred(child, table, 1);
    EXPECT_EQ(standin::referenceCount(root, child, table, 1), 0);
    standin::callLogEnabled() = logWas;
    other->destroyModel();
}

TEST_F(ModelTest, IsInDifferentModelComparesRoots)
{
    Model other = standin::createModel(true);
    Deviant foreign = other->createDeviant(false);
    struct Case {
        Deviant from;
        Deviant target;
        bool expected;
    };
    // Only the roots are compared, so two deviants of one model never differ, whichever of them
    // asks. A null handle on either side gives false, since there is no model to compare with.
    Case const cases[] = {
        {root, child, false},   {child, root, false}, {child, child, false},
        {child, foreign, true}, {root, foreign, true}, {other->getRootDeviant(), root, true},
        {root, Deviant(), false}, {Deviant(), foreign, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.getDeviantId() << " -> " << c.target.getDeviantId());
        EXPECT_EQ(c.from.isInDifferentModel(c.target, nullptr, 0), c.expected);
    }
    other->destroyModel();
}

TEST_F(ModelTest, FreshIdsAreDistinctAndPastRegisteredOnes)
{
    Thing a = createThing(model, root);
    Thing b = createThing(model, root);
    EXPECT_NE(impl(a)->getId(), impl(b)->getId());
    EXPECT_EQ(model->getObjectById(root, impl(a)->getId()).get(), a.get());

    std::int32_t const next = model->getNextObjectId(root);
    // The id that would come next is taken by hand, so the model cannot simply count on by one.
    // The object also gives up the id it had before.
    model->registerObjectId(root, Q5X::ClassObject(a.get(), root), next + 1); // the next one is taken
    EXPECT_EQ(impl(a)->getId(), next + 1);
    // Jumps far ahead: from now on fresh ids have to start above 500.
    model->registerObjectId(root, Q5X::ClassObject(b.get(), root), 500);
    std::vector<std::int32_t> fresh;
    for (int i = 0; i < 3; ++i)
        fresh.push_back(model->getNextObjectId(root));
    for (std::int32_t id : fresh)
        EXPECT_GT(id, 500);
    EXPECT_EQ(std::adjacent_find(fresh.begin(), fresh.end()), fresh.end());

    // A duplicate registration moves the id to the new object.
    model->registerObjectId(root, Q5X::ClassObject(a.get(), root), 500);
    EXPECT_EQ(model->getObjectById(root, 500).get(), a.get());
    EXPECT_EQ(impl(a)->getId(), 500);
    EXPECT_EQ(model->getObjectById(root, next + 1).get(), nullptr);
}

// A model whose objects took the next fresh id each in turn keeps no ids of
// its own until a change breaks that rule; each case breaks it another way,
// and every object keeps its id, found by it, with fresh ids still distinct.
TEST_F(ModelTest, IdsSurviveEveryWayTheyStopFollowingTheirEntries)
{
    struct Case {
        char const* name;
        int objects;
        // A plain function pointer works here because none of the lambdas captures anything.
        void (*change)(Model const&, Deviant, std::vector<Thing>&);
    };
    auto const dropFront = [](Model const&, Deviant r, std::vector<Thing>& things) {
        // Enough tombstones that the entries are compacted.
        for (std::size_t k = 0; k < 2000; ++k) {
            things[k]->destroy(r);
            // Dropping the handle right after the removal lets the object die, so that its entry
            // is really left empty.
            things[k] = Thing();
        }
        things.erase(things.begin(), things.begin() + 2000);
    };
    // The new object takes a fresh id while the list is back at its old length, so ids and
    // positions no longer run in step.
    auto const dropLastThenCreate = [](Model const& m, Deviant r, std::vector<Thing>& things) {
        things.back()->destroy(r);
        things.pop_back();
        things.push_back(createThing(m, r));
    };
    // The late object takes its id before five others but is listed after them, so the order of
    // ids and the order of the list differ.
    auto const listAMemberLater = [](Model const& m, Deviant r, std::vector<Thing>& things) {
        Thing const late = createThing(m, r);
        EXPECT_EQ(m->getObjects(r).remove(Q5X::ClassObject(late.get(), r)), 1); // a member, unlisted
        for (int k = 0; k < 5; ++k)
            things.push_back(createThing(m, r));
        m->getObjects(r).append(Q5X::ClassObject(late.get(), r));
        things.push_back(late);
    };
    Case const cases[] = {
        {"entries compacted", 3000, dropFront},
        {"the last entry gone, then a fresh id", 10, dropLastThenCreate},
        {"a member listed after later objects", 10, listAMemberLater},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Model const bare = standin::createModel(false);
        Deviant const r = bare->getRootDeviant();
        std::vector<Thing> things;
        for (int k = 0; k < c.objects; ++k)
            things.push_back(createThing(bare, r));
        c.change(bare, r, things);
        // One more object after the change shows that fresh ids stay distinct from those already
        // given. For the first case that makes 3000 - 2000 + 1 = 1001 objects.
        things.push_back(createThing(bare, r));

        std::vector<std::int32_t> ids;
        for (Thing const& t : things) {
            ids.push_back(impl(t)->getId());
            EXPECT_EQ(bare->getObjectById(r, ids.back()).get(), t.get());
        }
        // Sorting puts equal ids side by side, so looking at neighbours is enough to find a
        // duplicate.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        EXPECT_EQ(bare->getObjects(r).size(), static_cast<int>(things.size()));
        Q5X::ClassObject last;
        for (Q5X::ClassObject const& o : bare->getObjects(r))
            last = o;
        EXPECT_EQ(last.get(), things.back().get()) << "the sequence keeps its order";
        things.clear();
        bare->destroyModel();
    }
}

TEST_F(ModelTest, TheObjectListShowsWhatIsValidInEachDeviant)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, child, 2); // only the child holds it
    auto const listed = [this](Deviant d) { return model->getObjects(d).size(); };
    EXPECT_EQ(listed(root), 1);
    EXPECT_EQ(listed(child), 2);

    Q5X::SequenceOfClassObject objects = model->getObjects(child);
    objects.append(Q5X::ClassObject(a.get(), child)); // a duplicate: nothing happens
    EXPECT_EQ(listed(child), 2);
    EXPECT_EQ(objects.remove(Q5X::ClassObject(new ThingImpl(), child)), 0) << "an absent element";

    // Removal in the child hides the object there only: the child is left with b, and the root
    // still lists a.
    a->destroy(child);
    EXPECT_EQ(listed(child), 1);
    EXPECT_EQ(listed(root), 1);
    EXPECT_FALSE(objects.contains(Q5X::ClassObject(a.get(), child)));
}

// Without an undo stack on the root, removal through the root drops the
// list's count: the object dies with its last handle and leaves the model.
TEST_F(ModelTest, RemovalThroughARootWithoutUndoDropsTheObject)
{
    Model bare = standin::createModel(false);
    Deviant r = bare->getRootDeviant();
    int const things = ThingImpl::sLive;
    Thing a = createThing(bare, r, 1);
    std::int32_t const id = impl(a)->getId();
    int const count = a->numRef();
    a->destroy(r);
    // The count that goes is the one the list held; the handle a still has its own until it is
    // cleared next.
    EXPECT_EQ(a->numRef(), count - 1);
    a = Thing();
    EXPECT_EQ(ThingImpl::sLive, things);
    EXPECT_EQ(bare->getObjectById(r, id).get(), nullptr);
    EXPECT_EQ(bare->getObjects(r).size(), 0);
    bare->destroyModel();
}

TEST_F(ModelTest, MembershipTakesNoCountAndRemovalIsAlwaysSilent)
{
    // Built directly and not through createThing, so it is not yet in the model and the count can
    // be watched across joining.
    Thing a(new ThingImpl(), root);
    int const count = a->numRef();
    root.addObjectToModel(a.get());
    EXPECT_EQ(a->numRef(), count);
    root.removeObjectFromModel(a.get());
    root.removeObjectFromModel(a.get());
    Deviant().removeObjectFromModel(a.get());

    Model gone = standin::createModel(true);
    gone->destroyModel();
    // A destroyed model still accepts a removal in silence, so late clean-up does not throw, while
    // joining or creating there is refused.
    gone->getRootDeviant().removeObjectFromModel(a.get());
    EXPECT_THROW(gone->getRootDeviant().addObjectToModel(a.get()), Q5X::Exception);
    EXPECT_THROW(createThing(gone, gone->getRootDeviant()), Q5X::Exception);
}

// An object whose registry slot another model took is found by its entry in
// this model, also once that slot is free again: joining and listing it once
// more leave one entry, so the sequence shows it once.
TEST_F(ModelTest, AnObjectKnownToTwoModelsKeepsOneEntryInEach)
{
    Model const other = standin::createModel(false);
    Deviant const otherRoot = other->getRootDeviant();
    Thing const a(new ThingImpl(), root);
    impl(a)->internal_createDeviation(root);
    root.addObjectToModel(a.get());
    // At this point the object's registry slot belongs to the fixture's model, so the other model
    // gets an entry without that slot. The removal after it frees the slot, and the join must then
    // find the existing entry instead of adding a second.
    other->getObjects(otherRoot).append(Q5X::ClassObject(a.get(), otherRoot));
    root.removeObjectFromModel(a.get());

    otherRoot.addObjectToModel(a.get());
    other->getObjects(otherRoot).append(Q5X::ClassObject(a.get(), otherRoot));
    EXPECT_EQ(other->getObjects(otherRoot).size(), 1);
    other->destroyModel();
}

TEST_F(ModelTest, AFailedCreationLeavesNothingBehind)
{
    int const things = ThingImpl::sLive;
    int const states = ThingState::sLive;
    for (Deviant d : {root, child}) {
        SCOPED_TRACE(d.getDeviantId());
        {
            Transaction t(d);
            ThingState::sFailCopies = 1; // the snapshot of the model write fails
            EXPECT_THROW(createThing(model, d, 1), Q5X::Exception);
            ThingState::sFailCopies = 0;
            EXPECT_EQ(model->getObjects(d).size(), 0);
            EXPECT_EQ(ThingState::sLive, states);
            // The object outlives its failed creation because the open record holds a count on it.
            // The abort at the end of the block releases that count and the object goes.
            EXPECT_EQ(ThingImpl::sLive, things + 1) << "the record still names it";
        }
        EXPECT_EQ(ThingImpl::sLive, things);
    }
}

TEST_F(ModelTest, OnlyModelsAnswerTheModelCastAndCountsNeverDeleteThem)
{
    Thing a = createThing(model, root);
    EXPECT_EQ(a->cast(ModelIntf::classInfo()), nullptr);
    EXPECT_EQ(model->cast(ModelIntf::classInfo()), model.get());
    ModelIntf* const m = model.get();
    int const count = m->numRef();
    // Two more releases than there are counts, which would delete an ordinary counted object. A
    // model ends only through destroyModel, so the raw pointer stays usable.
    for (int i = 0; i < count + 2; ++i)
        m->decRef();
    m->incRef();
    EXPECT_FALSE(m->isDestroyed());
    EXPECT_TRUE(m->deviant_isValid(root));
    EXPECT_EQ(a->getModelQ5X(root).get(), m);
    // Starts at 1 because the incRef above was the first. With a count of 3, that is five
    // releases, one incRef there and two here, so the remaining handles have counts to give back.
    for (int i = 1; i < count; ++i)
        m->incRef();
}

} // namespace model_test
