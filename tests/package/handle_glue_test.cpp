/*
 * Exercises the counted pointer and the value handles built on it by watching reference counts
 * from outside. Test objects either write each count change to a shared log or expose their
 * current count, so both the number and the order of retains and releases can be compared. Inner
 * scopes end the life of handles before the final counts are read. The remaining cases check which
 * deviant a handle keeps and which object it points to after construction, assignment or a cast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageTestObjects.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "RaisedText.h"
#include "TestClassObject.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"

namespace handle_glue_test {

using testsupport::assertionText;
using testsupport::kNullRef;
using testsupport::raisedText;
using Q5X::Deviant;
using Q5X::NSInterface::ClassObjectIntf;
using testsupport::TestClassObject;
using testsupport::TestClock;
using testsupport::TestModel;
namespace vlc = Veltrane::metamodel::vlcomponent;

using Log = std::vector<std::string>;

// A class object that claims to be a model and counts how often it is asked.
class ModelLookalike : public TestClassObject {
public:
    // Only the question for the runtime's model record is counted; every other record goes to the
    // base class. The counter is mutable because the cast is const.
    void* cast(Q5X::CooperativeVisitor::internal::ClassInfo const& target) const override
    {
        if (target == Q5X::NSInterface::ModelIntf::classInfo()) {
            ++fModelTests;
            return const_cast<ModelLookalike*>(this);
        }
        return TestClassObject::cast(target);
    }
    int modelTests() const { return fModelTests; }

private:
    mutable int fModelTests = 0;
};

TEST(CountedRef, RetainsTheNewTargetBeforeReleasingTheOld)
{
    Log log;
    TestClock a;
    TestClock b;
    a.logCountsIn(&log, "a");
    b.logCountsIn(&log, "b");
    {
        vlc::CountedRef<ClassObjectIntf> ref;
        ref.set(&a);
        // Storing the target already held leaves no trace in the log, and the count stays at 1.
        ref.set(&a);
        EXPECT_EQ(a.numRef(), 1);
        ref.set(&b);
        EXPECT_EQ(ref.get(), &b);
        EXPECT_FALSE(ref.isModel());
        vlc::CountedRef<ClassObjectIntf> copy;
        copy.set(&a);
        copy.assign(ref);
    }
    // Traced: the first set gives "inc a", the repeated one nothing, and the change to b "inc b",
    // "dec a". The copy takes a, then b, in the same order. Both pointers then die holding b,
    // hence two "dec b".
    EXPECT_EQ(log, (Log{"inc a", "inc b", "dec a", "inc a", "inc b", "dec a", "dec b", "dec b"}));
    EXPECT_EQ(a.numRef(), 0);
    EXPECT_EQ(b.numRef(), 0);
}

TEST(CountedRef, AModelIsNeverCounted)
{
    Q5X::Model const model = standin::createModel(false);
    // The handle above may hold counts of its own, so later checks compare with this starting
    // value and not with zero.
    int const modelCount = model.get()->numRef();
    TestClock other;
    vlc::CountedRef<ClassObjectIntf> ref;

    ref.set(model.get());
    EXPECT_TRUE(ref.isModel());
    EXPECT_EQ(model.get()->numRef(), modelCount);
    ref.set(&other);
    EXPECT_EQ(model.get()->numRef(), modelCount);
    EXPECT_EQ(other.numRef(), 1);
    ref.set(model.get());
    EXPECT_EQ(other.numRef(), 0);
    ref.reset();
    EXPECT_EQ(model.get()->numRef(), modelCount);
}

TEST(CountedRef, DecidesOnceWhenStoredWhetherTheTargetIsAModel)
{
    ModelLookalike model;
    {
        vlc::CountedRef<ClassObjectIntf> ref;
        ref.set(&model);
        EXPECT_EQ(model.modelTests(), 1);
        ref.reset();
        // Storing the raw pointer again after a reset asks a second time. The assign below passes
        // the decision on with the pointer, so the total stays at 2 and not 3.
        ref.set(&model);
        vlc::CountedRef<ClassObjectIntf> copy;
        copy.assign(ref);
        EXPECT_TRUE(copy.isModel());
    }
    EXPECT_EQ(model.modelTests(), 2);
    EXPECT_EQ(model.incRefs(), 0);
    EXPECT_EQ(model.decRefs(), 0);
}

TEST(RegisterObjectIdInModel, RegistersTheObjectUnderTheIdInTheHandlesDeviant)
{
    Q5X::Model const model = standin::createModel(false);
    Deviant const d = model->getRootDeviant();
    TestClassObject object;
    Q5X::ClassObject const handle(&object, d);

    vlc::registerObjectIdInModel(model, handle, Q5X::Integer(4711));
    EXPECT_EQ(model->getObjectById(d, Q5X::Integer(4711)).get(), &object);

    // Read after the successful registration, which may itself have retained the object. The
    // failing call with a null model must leave this number as it is.
    int const count = object.numRef();
    EXPECT_EQ(raisedText([&] { vlc::registerObjectIdInModel(Q5X::Model(), handle, Q5X::Integer(4712)); }),
              assertionText(kNullRef, "q5x/Model_h:84"));
    EXPECT_EQ(object.numRef(), count);
}

// Models and deviants for the normalisation cases.
struct Deviants {
    // Members are initialised in declaration order, so both models must stay above the deviants
    // taken from them.
    Q5X::Model model = standin::createModel(false);
    Q5X::Model other = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    Deviant child = model->createDeviant(false);
    Deviant foreign = other->getRootDeviant();
};

TEST(ValueClass, SetDeviantKeepsADeviantOfTheObjectsModelAndElseTakesItsRoot)
{
    Deviants const w;
    struct Case {
        char const* name;
        Deviant objectRoot;
        Deviant given;
        Deviant kept;
    };
    // Each row gives the object's root, the deviant offered and the one expected to remain. With
    // root w.root, w.child stays, but w.foreign is replaced by w.root.
    Case const cases[] = {
        {"object without root", Deviant(), w.root, Deviant()},
        {"the root", w.root, w.root, w.root},
        {"a child of the root", w.root, w.child, w.child},
        {"another model's deviant", w.root, w.foreign, w.root},
        {"the null deviant", w.root, Deviant(), w.root},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock;
        clock.setRoot(c.objectRoot);
        vlc::ImmutableClock const handle(&clock, c.given);
        EXPECT_EQ(handle.getDeviant(), c.kept);
        vlc::ImmutableClock const stored(vlc::kCanonical, &clock, c.given);
        EXPECT_EQ(stored.getDeviant(), c.kept) << "a stored pointer keeps the same rule";
        vlc::ImmutableClock moved(&clock, w.root);
        moved.setDeviant(c.given);
        EXPECT_EQ(moved.getDeviant(), c.kept);
    }
    // Without an object there is no root to fall back on, so even a valid deviant ends as null.
    vlc::ImmutableClock empty;
    empty.setDeviant(w.child);
    EXPECT_TRUE(empty.getDeviant().isNull());
}

TEST(ValueClass, RecastKeepsAndCountsOnlyWhatTheObjectAnswersForItsInterface)
{
    TestClock given;
    TestClock answered;
    given.recastTo(&answered);
    {
        vlc::Clock const handle(&given, Deviant());
        EXPECT_EQ(handle.get(), &answered);
        EXPECT_EQ(given.numRef(), 0);
        EXPECT_EQ(answered.numRef(), 1);
    }
    EXPECT_EQ(answered.numRef(), 0);

    // A pointer a state stored from a handle is its object's interface
    // already: taken as it is, counted once, the object not asked again.
    {
        vlc::Clock const stored(vlc::kCanonical, &given, Deviant());
        EXPECT_EQ(stored.get(), &given);
        EXPECT_EQ(given.numRef(), 1);
        EXPECT_EQ(answered.numRef(), 0);
    }
    EXPECT_EQ(given.numRef(), 0);

    // When the object answers null for the interface, the handle stays empty and nothing is
    // retained.
    given.recastTo(nullptr);
    vlc::Clock const none(&given, Deviant());
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(given.numRef(), 0);

    TestModel model;
    vlc::Model const modelHandle(&model, Deviant());
    EXPECT_EQ(modelHandle.get(), static_cast<vlc::NSInterface::ModelIntf*>(&model));
}

TEST(ValueClass, CopyAssignAndReleaseCountAndAssignmentRetainsFirst)
{
    Log log;
    TestClock a;
    TestClock b;
    a.logCountsIn(&log, "a");
    b.logCountsIn(&log, "b");
    {
        vlc::ImmutableClock first(&a, Deviant());
        vlc::ImmutableClock const copy(first);
        EXPECT_EQ(a.numRef(), 2);
        vlc::ImmutableClock const second(&b, Deviant());
        // Drops the entries from construction, so that the comparison below sees the assignment
        // alone.
        log.clear();
        first = second;
        EXPECT_EQ(log, (Log{"inc b", "dec a"}));
    }
    EXPECT_EQ(a.numRef(), 0);
    EXPECT_EQ(b.numRef(), 0);

}

} // namespace handle_glue_test
