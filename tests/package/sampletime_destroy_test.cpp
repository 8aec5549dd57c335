// Destroying sample times: through either walker, in one deviant at a
// time, with what they contain; and the end of their model.
#include <gtest/gtest.h>

#include <string>

#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace sampletime_destroy_test {

using namespace sampletimetest;
using testsupport::raisedText;
using Q5X::ClassObject;
using Veltrane::metamodel::foundation::Comment;

// The object is gone in the deviant it is destroyed in, and from that
// deviant's view of the model's objects. A deviant with a state of its own
// keeps it; one without reads the root, so it loses the object with it. A
// root without undo stack drops it from the object list itself.
TEST(SampleTimeDestroy, GoesOnlyInTheDeviantItIsDestroyedIn)
{
    for (bool inRoot : {true, false}) {
        SCOPED_TRACE(inRoot ? "destroyed in the root" : "destroyed in the child");
        World w;
        Deviant const reading = w.model->createDeviant(false);
        SampleTime const s = SampleTime::create(w.model, 1.0);
        s->setPeriod(w.child, 2.0);
        Deviant const d = inRoot ? w.root : w.child;
        Deviant const other = inRoot ? w.child : w.root;

        s->destroy(d);
        EXPECT_FALSE(s->deviant_isValid(d));
        EXPECT_EQ(World::stateIn(s, d), Deviant::InvalidObject);
        EXPECT_FALSE(w.listed(s, d));
        EXPECT_TRUE(s->deviant_isValid(other));
        EXPECT_EQ(w.listed(s, other), !inRoot) << "the root drops it from the list it shares";
        EXPECT_EQ(s->getPeriod(other).value(), inRoot ? 2.0 : 1.0);
        EXPECT_EQ(s->deviant_isValid(reading), !inRoot);

        s->destroy(d); // an object that is not there is left alone
        EXPECT_FALSE(s->deviant_isValid(d));
    }
}

TEST(SampleTimeDestroy, NothingIsDestroyedThroughADeviantThatIsNotWritable)
{
    World w;
    SampleTime const s = SampleTime::create(w.model);
    standin::setReadOnly(w.root, true);
    EXPECT_NE(raisedText([&] { s->destroy(w.root); }).find("deviant is not writable"), std::string::npos);
    standin::setReadOnly(w.root, false);
    EXPECT_TRUE(s.isValid());
    EXPECT_TRUE(w.listed(s, w.root));
}

// Owned comments go with their sample time, each torn down on its own: one
// that fails does not stop the next.
TEST(SampleTimeDestroy, DestroysItsCommentsOneByOne)
{
    World w;
    SampleTime const s = SampleTime::create(w.model);
    Comment const failing = Comment::create(w.model);
    Comment const next = Comment::create(w.model);
    s->getOwnedComments(w.root).append(failing);
    s->getOwnedComments(w.root).append(next);
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::Exception);

    s->destroy(w.root);
    EXPECT_FALSE(s.isValid());
    EXPECT_FALSE(next.isValid());
    EXPECT_TRUE(failing.isValid()) << "the failed comment stays as far as it got";
    EXPECT_EQ(World::stateIn(s, w.root), Deviant::InvalidObject);
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::None);
}

// Only the object destroy was called on leaves its container and drops the
// record of that link; a contained one clears its container and no more.
TEST(SampleTimeDestroy, OnlyTheDestroyedObjectLeavesItsContainer)
{
    for (bool removeFromContainer : {true, false}) {
        SCOPED_TRACE(removeFromContainer ? "destroy" : "destroyed as a child");
        World w;
        SampleTime const s = SampleTime::create(w.model);
        Comment const container = Comment::create(w.model);
        s->setContainerQ5X(w.root, ClassObject(container.get(), w.root));
        standin::referenceLog().clear();
        standin::callLogEnabled() = true;
        if (removeFromContainer)
            s->destroy(w.root);
        else
            s->internal_destroyContainment(w.root, false);
        standin::callLogEnabled() = false;
        EXPECT_FALSE(s.isValid());
        ASSERT_EQ(standin::referenceLog().size(), removeFromContainer ? 1u : 0u);
        if (removeFromContainer) {
            standin::ReferenceRecord const& record = standin::referenceLog().front();
            EXPECT_EQ(record.op, "remove");
            EXPECT_EQ(record.target, w.root);
            EXPECT_EQ(record.table, &Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods);
            EXPECT_EQ(record.propertyId, 3u);
        }
    }
}

// Unlinking gives the deviant a state of its own, and drops nothing else:
// a sample time refers to nothing.
TEST(SampleTimeDestroy, UnlinkingTakesTheWriteState)
{
    World w(true);
    SampleTime const s = SampleTime::create(w.model, 3.0);
    s->internal_unlinkReferences(w.child);
    EXPECT_TRUE(World::ownsState(s, w.child));
    EXPECT_EQ(s->getPeriod(w.child).value(), 3.0);
    EXPECT_TRUE(s->deviant_isValid(w.child));
}

// A destroyed model deletes every state; its objects answer as gone, and
// the last handle frees each of them.
TEST(SampleTimeDestroy, ADestroyedModelLetsGoOfItsObjects)
{
    World w(true);
    SampleTime const s = SampleTime::create(w.model, 1.0);
    SampleTime const contained = SampleTime::create(w.model);
    Comment const comment = Comment::create(w.model);
    s->getOwnedComments(w.root).append(comment);
    s->setPeriod(w.child, 2.0);
    contained->setContainerQ5X(w.root, ClassObject(s.get(), w.root));

    w.model->destroyModel();
    for (SampleTime const* each : {&s, &contained}) {
        SampleTime const& object = *each;
        EXPECT_FALSE(object->deviant_isValid(w.root));
        EXPECT_FALSE(object->deviant_isValid(w.child));
        EXPECT_TRUE(object->getRootDeviant().isNull());
        EXPECT_EQ(object->numRef(), 1) << "only this test's handle is left";
        EXPECT_NE(raisedText([&] { object->getPeriod(w.root); }).find("object accessed after its model has been destroyed"),
                  std::string::npos);
    }
    EXPECT_EQ(comment->numRef(), 1);
}

// Through a deviant of another model, destroy, the walkers and the
// destruction of the state act in the object's own root, as reads do: the
// object is gone there, and the other model's deviant gets no entry (nor a
// count on the object), so reads and validity through it agree.
TEST(SampleTimeDestroy, ThroughAnotherModelsDeviantItGoesInItsOwnRoot)
{
    struct Case {
        char const* name;
        void (*destroy)(SampleTime const&, Deviant);
    };
    Case const cases[] = {
        {"destroy", [](SampleTime const& s, Deviant d) { s->destroy(d); }},
        {"the walkers",
         [](SampleTime const& s, Deviant d) {
             s->internal_unlinkReferences(d);
             s->internal_destroyContainment(d, true);
         }},
        {"internal_destroyDeviation", [](SampleTime const& s, Deviant d) { s->internal_destroyDeviation(d); }},
    };
    for (Case const& c : cases) {
        for (bool viaRoot : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (viaRoot ? " through the other root" : " through the other child"));
            World w;
            World other;
            Deviant const foreign = viaRoot ? other.root : other.child;
            SampleTime const s = SampleTime::create(w.model, 1.0);
            c.destroy(s, foreign);
            EXPECT_FALSE(s->deviant_isValid(w.root));
            EXPECT_EQ(World::stateIn(s, w.root), Deviant::InvalidObject);
            EXPECT_FALSE(s->deviant_isValid(w.child));
            EXPECT_EQ(other.child.impl()->states.size(), 0u);
            EXPECT_FALSE(s->deviant_isValid(foreign));
            EXPECT_NE(raisedText([&] { s->getPeriod(foreign); }).find("object is not present in deviant"),
                      std::string::npos);
        }
    }
}

} // namespace sampletime_destroy_test
