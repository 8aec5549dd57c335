// Transactions, abort and undo on the test object type: what is restored,
// in which order, what the root commit hook reaches and what the record counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviantTestObject.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"

namespace transactions_test {

using Q5X::Deviant;
using Q5X::Model;
using Q5X::Transaction;
using testsupport::createThing;
using testsupport::impl;
using testsupport::Thing;
using testsupport::ThingImpl;
using testsupport::ThingState;

// Every test starts with a fresh model, its root deviant and a child, both of which keep undo
// steps. Objects, states and bad hand-backs are counted by static counters, so each test compares
// against the values read at its own start, not against zero.
class TransactionsTest : public ::testing::Test {
protected:
    // The model goes first, because it holds objects and states of its own; after that the live
    // counts must be back at their starting values. Handles local to a test body are already
    // released, since the body has returned by the time this runs.
    void TearDown() override
    {
        model->destroyModel();
        EXPECT_EQ(ThingImpl::sLive, fThingsBefore);
        EXPECT_EQ(ThingState::sLive, fStatesBefore);
        EXPECT_EQ(ThingImpl::sBadRootHandBacks, fBadBefore) << "abort or undo handed the root a marker or its own state";
    }

    // Members are initialised in declaration order, so these three must stay above the model.
    // Placed below it, they would take in whatever creating the model and its deviants adds.
    int fBadBefore = ThingImpl::sBadRootHandBacks;
    int fThingsBefore = ThingImpl::sLive;
    int fStatesBefore = ThingState::sLive;
    Model model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant root = model->getRootDeviant();
    // The argument asks for an undo stack; a deviant created with false takes no snapshots and
    // cannot abort or undo.
    Deviant child = model->createDeviant(true);
};

// The transaction leaves its scope without a commit, so its destructor aborts. One transaction
// mixes a value change, a reference change, a destruction and a creation, and all four have to be
// reversed together.
TEST_F(TransactionsTest, AbortRestoresEveryChangeAndRemovesWhatWasCreated)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 2);
    // Taken once both objects have their root states, so the later difference shows what the
    // aborted transaction left behind.
    int const states = ThingState::sLive;
    Thing made;
    {
        Transaction t(root);
        a->setValue(root, 10);
        a->setFriend(root, b);
        b->destroy(root);
        made = createThing(model, root, 3);
        a->setValue(child, 20); // another deviant: not part of this transaction
    }
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_EQ(a->getFriend(root).get(), nullptr);
    // An assertion rather than an expectation, because the next line reads a value that b has only
    // while it is valid again.
    ASSERT_TRUE(b->deviant_isValid(root));
    EXPECT_EQ(b->getValue(root), 2);
    // The handle was declared outside the block, so the rejected object can still be asked about
    // its validity after the abort.
    EXPECT_FALSE(made->deviant_isValid(root));
    // The two are a and b: the destroyed one is back in the list and the created one is out of it.
    EXPECT_EQ(model->getObjects(root).size(), 2);
    EXPECT_EQ(a->getValue(child), 20);
    EXPECT_EQ(ThingState::sLive, states + 1) << "only the child's own copy is new";
}

TEST_F(TransactionsTest, AbortHandsTheSnapshotsBackNewestFirst)
{
    std::vector<Thing> things;
    for (int i = 0; i < 4; ++i)
        things.push_back(createThing(model, root, i));
    std::vector<int> handedBack;
    // The same four objects are used in the root, where their states were made, and then in the
    // child; the order must not depend on which of the two aborts.
    for (Deviant d : {root, child}) {
        SCOPED_TRACE(d.getDeviantId());
        handedBack.clear();
        {
            Transaction t(d);
            // First writes come in the order 2, 0, 3, 1, which matches neither creation order nor
            // its reverse. The abort must therefore log 1, 3, 0, 2, and an order by id or by
            // position in the model would fail.
            for (int i : {2, 0, 3, 1})
                things[i]->setValue(d, 100);
            things[2]->setValue(d, 101); // a second write takes no second snapshot
            // Set as the last statement of the block, so that just the abort at the closing brace
            // writes to the log.
            ThingImpl::sHandBackLog = &handedBack;
        }
        // The log pointer is static while the vector is local, so it has to be cleared before the
        // vector goes and before later hand-backs.
        ThingImpl::sHandBackLog = nullptr;
        std::vector<int> const expected{impl(things[1])->getId(), impl(things[3])->getId(), impl(things[0])->getId(),
                                        impl(things[2])->getId()};
        EXPECT_EQ(handedBack, expected);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(things[i]->getValue(d), i);
    }
}

// Two commits leave two steps, and each undo takes one off: 3 goes back to 2, then 2 to 1.
// Creating the object happened outside a transaction and left no step, so a third undo finds
// nothing and raises.
TEST_F(TransactionsTest, UndoRestoresTheLastCommittedTransactionOnly)
{
    Thing a = createThing(model, root, 1);
    for (int v : {2, 3}) {
        Transaction t(root);
        a->setValue(root, v);
        t.commit();
    }
    Transaction::undo(root);
    EXPECT_EQ(a->getValue(root), 2);
    Transaction::undo(root);
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_FALSE(Transaction::canUndo(root));
    EXPECT_THROW(Transaction::undo(root), Q5X::Exception);
}

TEST_F(TransactionsTest, UndoInAChildRestoresTheAbsenceOfItsState)
{
    Thing a = createThing(model, root, 1);
    {
        Transaction t(child);
        a->setValue(child, 5);
        t.commit();
    }
    // The child has a state of its own since its commit, so this root write does not show through
    // there yet.
    a->setValue(root, 7);
    EXPECT_EQ(a->getValue(child), 5);
    // Counted after the root write, so that the drop by one below can come only from the child's
    // own state going away.
    int const states = ThingState::sLive;
    // Before the transaction the child had no state for this object, so undoing means removing the
    // one it has, not writing an old value into it. The child then reads 7, the root's present
    // value, and not the 1 it saw at first.
    Transaction::undo(child);
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(a->getValue(child), 7) << "reads through the root again";
    EXPECT_EQ(ThingState::sLive, states - 1);
}

// Undo of the root runs the commit hook first: a deviant that read through
// the root keeps the state it saw.
TEST_F(TransactionsTest, UndoInTheRootLeavesOtherDeviantsWhatTheySaw)
{
    Thing a = createThing(model, root, 1);
    {
        Transaction t(root);
        a->setValue(root, 2);
        t.commit();
    }
    // Created after the commit, so it reads the new 2 through the root, while the older child has
    // kept the 1 from before.
    Deviant later = model->createDeviant(false);
    EXPECT_EQ(a->getValue(later), 2);
    EXPECT_EQ(a->getValue(child), 1);
    // The root goes from 2 back to 1. The later deviant must be given its own copy of 2 before
    // that happens, or it would read 1 from here on.
    Transaction::undo(root);
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_EQ(a->getValue(later), 2);
    EXPECT_EQ(a->getValue(child), 1);
}

TEST_F(TransactionsTest, NestedTransactionsJoinTheOutermost)
{
    Thing a = createThing(model, root, 1);
    {
        Transaction outer(root);
        {
            Transaction inner(root);
            EXPECT_FALSE(inner.isOutermost());
            a->setValue(root, 2);
            // An inner commit ends just the inner level; it neither makes the change final nor
            // puts a step on the undo stack.
            inner.commit();
        }
        EXPECT_TRUE(root.isWithinTransaction());
        EXPECT_FALSE(Transaction::canUndo(root));
        EXPECT_THROW(Transaction::undo(root), Q5X::Exception);
    } // the outermost aborts, and takes the inner change with it
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_FALSE(root.isWithinTransaction());
    EXPECT_FALSE(Transaction::canUndo(root));
}

// An inner abort cannot be reversed by itself, because both levels share one record. It marks the
// whole transaction instead, and the outer commit then raises and restores the value from before
// the outer one: 3 and 2 both give way to 1.
TEST_F(TransactionsTest, AnInnerTransactionLeftUncommittedMakesTheOuterAbortOnly)
{
    Thing a = createThing(model, root, 1);
    {
        Transaction outer(root);
        a->setValue(root, 2);
        {
            Transaction inner(root);
            a->setValue(root, 3);
        }
        EXPECT_THROW(outer.commit(), Q5X::Exception);
        // Checked while outer is still in scope: the failed commit has already ended the
        // transaction, so the destructor that follows has nothing left to do.
        EXPECT_FALSE(root.isWithinTransaction());
    }
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_FALSE(Transaction::canUndo(root));

    // The next transaction starts clean.
    Transaction t(root);
    a->setValue(root, 4);
    t.commit();
    EXPECT_EQ(a->getValue(root), 4);
}

// An inner transaction whose outermost one ended first (committed or
// aborted) has no record left: its commit raises, its end does nothing, and
// the deviant's later transactions record, abort and undo as usual.
TEST_F(TransactionsTest, AnInnerTransactionThatOutlivesItsOuterOneIsLeftAlone)
{
    // The four passes cover both ways the outer transaction can end, combined with an inner one
    // that commits or is merely destroyed.
    for (bool outerCommits : {true, false}) {
        for (bool innerCommits : {true, false}) {
            SCOPED_TRACE(std::string(outerCommits ? "outer committed" : "outer aborted") +
                         (innerCommits ? ", inner commits" : ", inner ends"));
            Thing a = createThing(model, root, 1);
            // Heap objects allow the outer transaction to end before the inner one; locals in one
            // scope are destroyed in the reverse order of their creation.
            auto outer = std::make_unique<Transaction>(root);
            auto inner = std::make_unique<Transaction>(root);
            a->setValue(root, 3);
            if (outerCommits)
                outer->commit();
            outer.reset();
            // A committed outer transaction keeps the 3, an aborted one gives back the 1. Both
            // later checks on the undo step build on this value.
            int const kept = outerCommits ? 3 : 1;
            EXPECT_EQ(a->getValue(root), kept);
            if (innerCommits) {
                // Caught by hand rather than with EXPECT_THROW, because the message has to be
                // checked too: another Q5X::Exception would not prove that this case was
                // recognised.
                try {
                    inner->commit();
                    ADD_FAILURE() << "the inner commit raised nothing";
                } catch (Q5X::Exception const& e) {
                    EXPECT_NE(std::string(e.what()).find("transaction outlived the transaction it joined"),
                              std::string::npos)
                        << e.what();
                }
            }
            inner.reset();
            EXPECT_FALSE(root.isWithinTransaction());
            // The outer end has already brought the depth to 0. If the late inner end counted down
            // as well, it would be -1 and the next transaction would not be the outermost.
            EXPECT_EQ(root.impl()->transactionDepth, 0);

            {
                // One commit of 4 and one abort of 5 show that recording and restoring both work
                // after the stale inner transaction: the value is 4 after the abort and the kept
                // value after one undo.
                Transaction t(root);
                EXPECT_TRUE(t.isOutermost());
                a->setValue(root, 4);
                t.commit();
            }
            {
                Transaction t(root);
                a->setValue(root, 5);
            }
            EXPECT_EQ(a->getValue(root), 4) << "the abort restored";
            Transaction::undo(root);
            EXPECT_EQ(a->getValue(root), kept) << "the undo step of 4 was recorded";
            // A committed outer transaction has left a step of its own. Clearing the stack lets
            // the next pass start without steps from this one.
            while (Transaction::canUndo(root))
                Transaction::undo(root);
        }
    }
}

// An undo writes the deviant's states like any other write, so a read-only
// deviant refuses it and keeps its values.
TEST_F(TransactionsTest, UndoOnAReadOnlyDeviantRaisesAndChangesNothing)
{
    Thing a = createThing(model, root, 1);
    {
        Transaction t(root);
        a->setValue(root, 2);
        t.commit();
    }
    // Made read-only after the commit, so that there is a step to undo and the refusal comes from
    // the write check, not from an empty stack.
    standin::setReadOnly(root, true);
    EXPECT_FALSE(Transaction::canUndo(root));
    try {
        Transaction::undo(root);
        ADD_FAILURE() << "the undo raised nothing";
    } catch (Q5X::Exception const& e) {
        EXPECT_STREQ(e.what(), "Assertion failed: deviant is not writable at q5x/kernel/deviant/DeviantAssertions:34: ");
    }
    EXPECT_EQ(a->getValue(root), 2);
    standin::setReadOnly(root, false);
    // Succeeds as soon as the deviant is writable again, which shows that the refused attempt did
    // not use up the step.
    Transaction::undo(root);
    EXPECT_EQ(a->getValue(root), 1);
}

// A transaction that changed nothing is no undo step: the next undo
// reaches the last transaction that did.
TEST_F(TransactionsTest, ATransactionThatChangedNothingIsNoUndoStep)
{
    Thing a = createThing(model, root, 1);
    for (Deviant d : {root, child}) {
        SCOPED_TRACE(d.getDeviantId());
        {
            Transaction t(d);
            a->setValue(d, 2);
            t.commit();
        }
        {
            Transaction t(d);
            t.commit();
        }
        {
            Transaction t(d);
            a->getValue(d); // a read changes nothing
            t.commit();
        }
        // A single undo has to pass over the empty and the reading transaction and reach the one
        // that wrote 2. With no step left afterwards, neither of the other two can have recorded
        // one.
        Transaction::undo(d);
        EXPECT_EQ(a->getValue(d), 1);
        EXPECT_FALSE(Transaction::canUndo(d));
    }
}

// Undo hands back the snapshots of the undone transaction, whatever came
// after it: a change made later outside any transaction is overwritten,
// while an object the transaction did not touch keeps its later change.
TEST_F(TransactionsTest, UndoOverwritesLaterChangesMadeOutsideTransactions)
{
    Thing a = createThing(model, root, 1);
    Thing b = createThing(model, root, 1);
    {
        Transaction t(root);
        a->setValue(root, 2);
        t.commit();
    }
    // This write belongs to no transaction, so no snapshot of the 2 is taken. The recorded
    // snapshot of a still holds 1, and the undo goes straight from 5 to 1.
    a->setValue(root, 5);
    b->setValue(root, 6);
    Transaction::undo(root);
    EXPECT_EQ(a->getValue(root), 1);
    EXPECT_EQ(b->getValue(root), 6);
}

// Without an undo stack there are no snapshots, so a transaction that ends uncommitted has nothing
// to restore: the written 2 and the object created inside both stay.
TEST_F(TransactionsTest, WithoutUndoStackAbortChangesNothing)
{
    Deviant plain = model->createDeviant(false);
    Thing a = createThing(model, root, 1);
    {
        Transaction t(plain);
        a->setValue(plain, 2);
        Thing made = createThing(model, plain, 3);
        EXPECT_EQ(plain.getSavedOldStateOfObject(a.get()), nullptr);
    }
    EXPECT_EQ(a->getValue(plain), 2);
    EXPECT_EQ(model->getObjects(plain).size(), 2) << "the object made in the transaction stays";

    // A root without undo stack shows its changes to the others at once.
    Model bare = standin::createModel(false);
    Deviant bareRoot = bare->getRootDeviant();
    Deviant other = bare->createDeviant(true);
    Thing b = createThing(bare, bareRoot, 1);
    {
        Transaction t(bareRoot);
        b->setValue(bareRoot, 2);
        // Read while the transaction is still open: without an undo stack nothing shields the
        // other deviant from the uncommitted value.
        EXPECT_EQ(b->getValue(other), 2);
        t.commit();
    }
    EXPECT_EQ(b->getValue(other), 2);
    EXPECT_FALSE(Transaction::canUndo(bareRoot));
    // The commit gave the other deviant no private copy either, so it still reads through the
    // root.
    EXPECT_EQ(other.getStateOfObject(b.get()), Deviant::FallbackToRoot);
    // This second model is unknown to the fixture, so the test releases its handle and destroys it
    // here. The live counters are static and would report its objects in TearDown.
    b = Thing();
    bare->destroyModel();
}

TEST_F(TransactionsTest, RootCommitHookRunsOnceForEverySnapshotOwnerAndCreatedObject)
{
    Thing changed = createThing(model, root, 1);
    Thing untouched = createThing(model, root, 1);
    // Reads the present number of hook calls of one object; it serves both for the values before
    // the transaction and for those after the commit.
    auto const baseline = [](Thing const& t) { return impl(t)->commitHookCalls(); };
    int const changedBefore = baseline(changed);
    int const untouchedBefore = baseline(untouched);
    Thing madeAndWritten;
    Thing bare(new ThingImpl(), root); // made without any write after its state
    {
        Transaction t(root);
        changed->setValue(root, 2);
        madeAndWritten = createThing(model, root, 3);
        // Registers the object by hand and without setValue, so that the record names it as
        // created but holds no snapshot of it. That makes it the one case the hook can reach
        // through the list of created objects alone.
        impl(bare)->table().setRootDeviant(root);
        root.addObjectToModel(bare.get());
        root.markObjectCreated(bare.get());
        bare->internal_createDeviation(root);
        ASSERT_EQ(root.getSavedOldStateOfObject(bare.get()), nullptr);
        t.commit();
    }
    EXPECT_EQ(baseline(changed), changedBefore + 1);
    // This object is in the record twice, as created and as the owner of a snapshot, and the hook
    // must still run once.
    EXPECT_EQ(baseline(madeAndWritten), 1);
    EXPECT_EQ(baseline(bare), 1);
    EXPECT_EQ(baseline(untouched), untouchedBefore);
}

TEST_F(TransactionsTest, TheRecordHoldsOneCountOnEachObjectItNames)
{
    Thing a = createThing(model, root, 1);
    int const count = a->numRef();
    {
        Transaction t(root);
        a->setValue(root, 2);
        a->setValue(root, 3);
        // Two writes add one count, because the second finds the snapshot already taken.
        EXPECT_EQ(a->numRef(), count + 1);
    }
    EXPECT_EQ(a->numRef(), count);
    {
        Transaction t(root);
        a->setValue(root, 2);
        t.commit();
    }
    // The commit walk gave the child a private copy, which counts too.
    ASSERT_NE(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(a->numRef(), count + 2) << "the record is kept on the undo stack";
    Transaction::undo(root);
    // Undo drops the record and the count it held; the child's private copy stays and accounts for
    // the remaining one.
    EXPECT_EQ(a->numRef(), count + 1);

    // An object made in the transaction is named twice (created and
    // snapshot); both counts go with the record.
    ThingImpl* raw = nullptr;
    {
        Transaction t(child);
        Thing made = createThing(model, child, 5);
        raw = impl(made);
        int const withRecord = made->numRef();
        // Destroying the object in the same transaction leaves the count alone, since the record
        // still names it until the abort.
        made->destroy(child);
        EXPECT_EQ(made->numRef(), withRecord);
    }
    EXPECT_EQ(raw->numRef(), 2) << "the model's list and the child's InvalidObject entry";
    EXPECT_FALSE(raw->deviant_isValid(child));
}

TEST_F(TransactionsTest, CommitAfterTheDeviantWentRaises)
{
    Thing a = createThing(model, root, 1);
    Transaction t(child);
    a->setValue(child, 2);
    // The deviant disappears while its transaction is open. The commit has to raise, and the
    // destructor of t must cope with a deviant that is no longer there.
    model->removeDeviant(child);
    EXPECT_THROW(t.commit(), Q5X::Exception);
    // The braces matter: with parentheses the statement would declare a new variable called child
    // instead of starting a transaction on the removed deviant.
    EXPECT_THROW(Transaction{child}, Q5X::Exception);
}

} // namespace transactions_test
