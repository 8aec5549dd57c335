// Creating sample times: fresh and given ids, the period overloads, the
// object's place in its model, and creations that fail part way.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Q5X/DeviantCore.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/DeviantHooks.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"

namespace sampletime_create_test {

using namespace sampletimetest;
using testsupport::kNullRef;
using testsupport::raisedText;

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

// An object made inside a root transaction is absent from the deviants
// that read through the root, as every other change of the transaction is:
// meanwhile they read the root's snapshot (the absence), and after the
// commit they keep what they saw. Made outside any transaction it shows at
// once; an abort or undo takes it from the root again.
TEST(SampleTimeCreation, AnObjectMadeInARootTransactionStaysHiddenFromTheChildren)
{
    enum class End { None, Commit, Abort, Undo };
    struct Case {
        char const* name;
        End end;
        bool inRoot;  // valid in the root afterwards, and in a deviant made then
        bool inChild; // valid in the child made before
    };
    Case const cases[] = {
        {"outside any transaction", End::None, true, true},
        {"committed", End::Commit, true, false},
        {"aborted", End::Abort, false, false},
        {"committed and undone", End::Undo, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World w(true);
        SampleTime s;
        {
            std::optional<Q5X::Transaction> t;
            if (c.end != End::None)
                t.emplace(w.root);
            s = SampleTime::create(w.model, 0.5);
            EXPECT_EQ(s->deviant_isValid(w.child), c.end == End::None);
            EXPECT_EQ(w.listed(s, w.child), c.end == End::None);
            if (c.end == End::Commit || c.end == End::Undo)
                t->commit();
        }
        if (c.end == End::Undo)
            Q5X::Transaction::undo(w.root);
        Deviant const later = w.model->createDeviant(false);
        EXPECT_EQ(s->deviant_isValid(w.root), c.inRoot);
        EXPECT_EQ(s->deviant_isValid(later), c.inRoot);
        EXPECT_EQ(s->deviant_isValid(w.child), c.inChild);
        EXPECT_EQ(w.listed(s, w.child), c.inChild);
        if (c.inChild) {
            EXPECT_EQ(s->getPeriod(w.child).value(), 0.5);
            EXPECT_EQ(s->getModelQ5X(w.child).get(), w.model.get());
        } else {
            EXPECT_NE(raisedText([&] { s->getPeriod(w.child); }).find("object is not present in deviant"),
                      std::string::npos);
            EXPECT_EQ(raisedText([&] { s->destroy(w.child); }), "") << "nothing there to destroy";
        }
        if (c.inRoot) {
            EXPECT_EQ(s->getPeriod(later).value(), 0.5);
            EXPECT_EQ(s->getModelQ5X(w.root).get(), w.model.get());
        }
    }
}

// A model handle whose deviant belongs to another model, or is null, stands
// for the model's root, as every handle does: the object is made whole in
// that model, and the other model gets nothing.
TEST(SampleTimeCreation, AHandleOnAnotherModelsDeviantCreatesInTheModelsRoot)
{
    World a;
    World b(true);
    struct Case {
        char const* name;
        Deviant deviant;
    };
    Case const cases[] = {
        {"another model's root", b.root},
        {"another model's child", b.child},
        {"no deviant", Deviant()},
    };
    for (Case const& c : cases) {
        for (bool withId : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withId ? ", createWithId" : ", create"));
            int const inA = a.model->getObjects(a.root).size();
            int const inB = b.model->getObjects(b.root).size();
            Model const handle(a.model.get(), c.deviant);
            SampleTime const x = withId ? SampleTime::createWithId(handle, 900 + inA, 4.0) : SampleTime::create(handle, 4.0);
            EXPECT_EQ(x.getDeviant(), a.root);
            EXPECT_EQ(x->getRootDeviant(), a.root);
            EXPECT_TRUE(World::ownsState(x, a.root));
            EXPECT_EQ(x->getPeriod(a.child).value(), 4.0) << "its children see it";
            EXPECT_EQ(x->getModelQ5X(a.root).get(), a.model.get());
            EXPECT_EQ(a.model->getObjectById(a.root, x->getId()).get(), x.get());
            EXPECT_EQ(a.model->getObjects(a.root).size(), inA + 1);
            EXPECT_EQ(b.model->getObjects(b.root).size(), inB);
            EXPECT_EQ(b.model->getObjectById(b.root, x->getId()).get(), nullptr);
            EXPECT_EQ(b.child.impl()->states.size(), 0u) << "no state in the other model";
            EXPECT_FALSE(b.root.isWithinTransaction());
        }
    }
}

// With the writability checks off, a create in a destroyed model gets as far
// as joining it: that raises, and the identity made for it is freed again.
TEST(SampleTimeCreation, ACreateThatCannotJoinItsModelFreesWhatItMade)
{
    Q5X::ObjectPool const& pool = vlc::NSImplementation::SampleTimeDeviantImpl::pool();
    World w;
    SampleTime const kept = SampleTime::create(w.model, 1.0);
    w.model->destroyModel();
    std::size_t const slabs = pool.slabCount();
    bool const checks = Q5X::DeviantAssertions::enableAssertions(false);
    for (int i = 0; i < 300; ++i)
        EXPECT_NE(raisedText([&] { SampleTime::createWithId(w.model, 10 + i); })
                      .find("object cannot join a model through an invalid deviant"),
                  std::string::npos);
    Q5X::DeviantAssertions::enableAssertions(checks);
    EXPECT_EQ(pool.slabCount(), slabs) << "no identity stays behind";
}

// Past the largest id there is no fresh one: create refuses and makes
// nothing, while given ids are still taken.
TEST(SampleTimeCreation, AModelOutOfFreshIdsRefusesCreate)
{
    World w;
    SampleTime const last = SampleTime::createWithId(w.model, INT32_MAX);
    EXPECT_EQ(last->getId().value(), INT32_MAX);
    int const before = w.model->getObjects(w.root).size();
    EXPECT_NE(raisedText([&] { SampleTime::create(w.model, 1.0); }).find("no fresh object id left in the model"),
              std::string::npos);
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
    SampleTime const given = SampleTime::createWithId(w.model, 7);
    EXPECT_EQ(w.model->getObjectById(w.root, 7).get(), given.get());
    EXPECT_EQ(w.model->getObjectById(w.root, INT32_MAX).get(), last.get());
    EXPECT_THROW(SampleTime::create(w.model), Q5X::Exception);
    EXPECT_EQ(w.model->getObjects(w.root).size(), before + 1);
}

} // namespace sampletime_create_test
