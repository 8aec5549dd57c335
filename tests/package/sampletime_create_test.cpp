// Creating sample times: fresh and given ids, the period overloads, the
// object's place in its model, and creations that fail part way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Q5X/DeviantCore.h"
#include "Q5X/standin/DeviantHooks.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"

namespace sampletime_create_test {

using namespace sampletimetest;
using packagetest::kNullRef;
using packagetest::raisedText;

struct Creation {
    char const* name;
    SampleTime (*create)(Model const&);
    int id;        // the given id, or -1 for a fresh one
    double period; // what the new object reads
};

Creation const kCreations[] = {
    {"create", [](Model const& m) { return SampleTime::create(m); }, -1, Q5X::Real().value()},
    {"createWithId", [](Model const& m) { return SampleTime::createWithId(m, 4711); }, 4711, Q5X::Real().value()},
    {"create with period", [](Model const& m) { return SampleTime::create(m, 0.25); }, -1, 0.25},
    {"createWithId with period", [](Model const& m) { return SampleTime::createWithId(m, 815, 2.0); }, 815, 2.0},
};

TEST(SampleTimeCreation, JoinsTheModelUnderItsIdInTheCreatingDeviant)
{
    for (bool inChild : {false, true}) {
        World w;
        Deviant const d = inChild ? w.child : w.root;
        Model const model(w.model.get(), d);
        std::set<int> ids;
        for (Creation const& c : kCreations) {
            SCOPED_TRACE(std::string(c.name) + (inChild ? " in a child" : " in the root"));
            SampleTime const s = c.create(model);
            ASSERT_TRUE(s.isValid());
            EXPECT_EQ(s.getDeviant(), d);
            EXPECT_EQ(s->getRootDeviant(), w.root);
            if (c.id >= 0) {
                EXPECT_EQ(s->getId().value(), c.id);
            }
            EXPECT_TRUE(ids.insert(s->getId().value()).second) << "ids are distinct";
            EXPECT_EQ(w.model->getObjectById(d, s->getId()).get(), s.get());
            EXPECT_TRUE(w.listed(s, d));
            EXPECT_EQ(s->getModelQ5X(d).get(), w.model.get());
            EXPECT_EQ(s->getMode(d), SampleTimeMode::PERIODIC);
            EXPECT_EQ(s->getPeriod(d).value(), c.period);
            EXPECT_EQ(s->numRef(), inChild ? 3 : 2) << "the handle, the model's object list and a child's state";
            // Made in d only: the root sees it only when d is the root.
            EXPECT_EQ(s->deviant_isValid(w.root), !inChild);
            EXPECT_TRUE(World::ownsState(s, d));
        }
    }
}

TEST(SampleTimeCreation, NothingIsCreatedWithoutAWritableModel)
{
    World w;
    int const before = w.model->getObjects(w.root).size();
    standin::setReadOnly(w.root, true);
    EXPECT_EQ(raisedText([&] { SampleTime::create(w.model); }),
              "Assertion failed: deviant is not writable at q5x/kernel/deviant/DeviantAssertions:34: ");
    EXPECT_THROW(SampleTime::createWithId(w.model, 3, 1.0), Q5X::Exception);
    standin::setReadOnly(w.root, false);
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
    EXPECT_EQ(w.model->getObjectById(w.root, 3).get(), nullptr);
    EXPECT_THROW(SampleTime::create(Model()), Q5X::Exception) << "no deviant to write in";
    bool const checks = Q5X::DeviantAssertions::enableAssertions(false);
    EXPECT_NE(raisedText([] { SampleTime::create(Model()); }).find(kNullRef), std::string::npos);
    Q5X::DeviantAssertions::enableAssertions(checks);
}

// With the writability checks off, a removed deviant lets the object join
// the model and fails on its first write there; a destroyed model refuses
// it at once. Either way nothing of it stays in the model.
TEST(SampleTimeCreation, AFailedCreationLeavesNothingBehind)
{
    struct Case {
        char const* name;
        char const* message;
        void (*spoil)(World&);
        Deviant World::*deviant;
    };
    Case const cases[] = {
        {"removed deviant", "object accessed after its deviant has been removed",
         [](World& w) { w.model->removeDeviant(w.child); }, &World::child},
        {"destroyed model", "object cannot join a model through an invalid deviant", [](World& w) { w.model->destroyModel(); }, &World::root},
    };
    bool const checks = Q5X::DeviantAssertions::enableAssertions(false);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        SampleTime const kept = SampleTime::create(w.model);
        c.spoil(w);
        Deviant const d = w.*c.deviant;
        std::string const text = raisedText([&] { SampleTime::createWithId(Model(w.model.get(), d), 99); });
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_EQ(w.model->getObjectById(w.root, 99).get(), nullptr) << "the id is not left registered";
        EXPECT_EQ(w.model->getObjects(w.root).size(), c.spoil == cases[0].spoil ? 1 : 0);
        EXPECT_EQ(d.impl()->states.size(), 0u) << "no state is left in the deviant";
    }
    Q5X::DeviantAssertions::enableAssertions(checks);
}

} // namespace sampletime_create_test
