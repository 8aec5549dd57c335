// The runtime's stereotype instances: validity per deviant, counting, the
// two walkers and their failure hooks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "ViewTestObjects.h"

namespace stereotype_test {

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::StereotypeObject;
using standin::StereotypeWalker;
using standin::WalkerFailure;

// Gives each test its own model with a root and a child deviant, and treats a leftover stereotype
// object as a failure of that test.
class StereotypeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Handles local to a test body are gone by now, so destroying the model must bring the
        // live count back to the starting value.
        model->destroyModel();
        EXPECT_EQ(standin::liveStereotypeObjects(), fBefore);
    }

    // The object is wrapped with the deviant being asked about, so the search and the handle agree
    // on it.
    bool listedByModel(StereotypeObject const& s, Deviant d)
    {
        return model->getObjects(d).contains(ClassObject(s.get(), d));
    }

    // Initialised first, so the baseline is taken before the model exists; root and child follow
    // because they are obtained from the model.
    int const fBefore = standin::liveStereotypeObjects();
    Model model = standin::createModel(true);
    Deviant root = model->getRootDeviant();
    Deviant child = model->createDeviant(false);
};

TEST_F(StereotypeTest, CreatedInTheRootIsValidInEveryDeviantAndListedByItsModel)
{
    StereotypeObject const s = standin::createStereotypeObject(model, root);
    EXPECT_TRUE(s->deviant_isValid(root));
    EXPECT_TRUE(s->deviant_isValid(child));
    EXPECT_FALSE(s->deviant_isValid(Deviant()));
    EXPECT_TRUE(listedByModel(s, root));
    EXPECT_EQ(s->getModelQ5X(child).get(), model.get());
    EXPECT_TRUE(s->hasId());
    EXPECT_STREQ(s->getVexoName(false), "Q5X.StereotypeObject");
    EXPECT_NE(s->cast(Q5X::NSInterface::StereotypeObjectIntf::classInfo()), nullptr);

    // Counts are compared relative to this value, because others may hold references besides the
    // local handle.
    int const count = s->numRef();
    {
        StereotypeObject const copy = s;
        EXPECT_EQ(s->numRef(), count + 1);
    }
    EXPECT_EQ(s->numRef(), count);
}

TEST_F(StereotypeTest, CreatedInAChildIsValidThereOnly)
{
    StereotypeObject const s = standin::createStereotypeObject(model, child);
    EXPECT_TRUE(s->deviant_isValid(child));
    EXPECT_FALSE(s->deviant_isValid(root));
    Model const other = standin::createModel(false);
    // A deviant of one model cannot be used to create an object in another. The second model is
    // destroyed by hand, as TearDown only handles the fixture's own.
    EXPECT_THROW(standin::createStereotypeObject(other, root), Q5X::Exception);
    other->destroyModel();
}

TEST_F(StereotypeTest, DestroyingTheContainmentInOneDeviantLeavesTheOthers)
{
    StereotypeObject const s = standin::createStereotypeObject(model, root);
    s->internal_unlinkReferences(child); // does nothing
    EXPECT_TRUE(s->deviant_isValid(child));

    // Ends the object's validity in the child alone: the root still lists it.
    s->internal_destroyContainment(child, false);
    EXPECT_FALSE(s->deviant_isValid(child));
    EXPECT_TRUE(s->deviant_isValid(root));
    EXPECT_FALSE(listedByModel(s, child));
    EXPECT_TRUE(listedByModel(s, root));

    s->internal_destroyContainment(child, false); // not valid there: nothing happens
    EXPECT_TRUE(s->deviant_isValid(root));
}

TEST_F(StereotypeTest, DestroyDetachesFromItsContainer)
{
    viewtest::Holder const holder = viewtest::createHolder(model, root);
    StereotypeObject const s = standin::createStereotypeObject(model, root);
    // The link has two ends, the holder's list and the object's container, and each is set
    // separately. Destroying the object must also take it out of the list.
    holder->getAppliedStereotypeInstances(root).append(s);
    s->setContainerQ5X(root, ClassObject(holder.get(), root));

    s->destroy(root);
    EXPECT_FALSE(s->deviant_isValid(root));
    EXPECT_EQ(holder->getAppliedStereotypeInstances(root).size(), 0);
    EXPECT_FALSE(listedByModel(s, root));
}

TEST_F(StereotypeTest, WalkerHooksRaiseTheChosenFailure)
{
    struct Case {
        StereotypeWalker walker;
        WalkerFailure failure;
    };
    for (Case const& c : {Case{StereotypeWalker::Unlink, WalkerFailure::Exception},
                          Case{StereotypeWalker::Unlink, WalkerFailure::RuntimeError},
                          Case{StereotypeWalker::DestroyContainment, WalkerFailure::Exception},
                          Case{StereotypeWalker::DestroyContainment, WalkerFailure::RuntimeError}}) {
        StereotypeObject const s = standin::createStereotypeObject(model, root);
        standin::setStereotypeWalkerFailure(s, c.walker, c.failure);
        // Captures by reference, so the same walk can be run once with the failure set and again
        // after it is cleared.
        auto walk = [&] {
            if (c.walker == StereotypeWalker::Unlink)
                s->internal_unlinkReferences(root);
            else
                s->internal_destroyContainment(root, false);
        };
        // The exception type is a compile-time argument of the macro, hence a branch for each
        // failure.
        if (c.failure == WalkerFailure::Exception)
            EXPECT_THROW(walk(), Q5X::Exception);
        else
            EXPECT_THROW(walk(), std::runtime_error);
        EXPECT_TRUE(s->deviant_isValid(root)); // nothing was destroyed
        standin::setStereotypeWalkerFailure(s, c.walker, WalkerFailure::None);
        EXPECT_NO_THROW(walk());
    }
    // An empty handle has no object to set a failure on, so the hook itself raises.
    EXPECT_THROW(standin::setStereotypeWalkerFailure(StereotypeObject(), StereotypeWalker::Unlink,
                                                     WalkerFailure::Exception),
                 Q5X::Exception);
}

TEST_F(StereotypeTest, ModelDestructionFreesStereotypesHeldInContainers)
{
    viewtest::Holder holder = viewtest::createHolder(model, root);
    StereotypeObject s = standin::createStereotypeObject(model, root);
    holder->getAppliedStereotypeInstances(root).append(s);
    s->setContainerQ5X(root, ClassObject(holder.get(), root)); // a counted cycle
    // Dropping both local handles leaves the objects held only by each other: the list refers to
    // the stereotype and its container refers back. The check below proves they are still alive,
    // and TearDown then requires the model's destruction to break the cycle.
    holder = viewtest::Holder();
    s = StereotypeObject();
    EXPECT_GT(standin::liveStereotypeObjects(), fBefore);
}

} // namespace stereotype_test
