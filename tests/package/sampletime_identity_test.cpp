// The SampleTime identity and state classes: names, metaclass, counting,
// the checks with their exact texts, and what a state keeps of the
// runtime's back references and per-state maps, also across a copy.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"

namespace sampletime_identity_test {

using namespace sampletimetest;
using testsupport::assertionText;
using testsupport::raisedText;
using Q5X::ClassObject;
using Q5X::NSInterface::ClassObjectIntf;
using vlc::NSImplementation::SampleTimeDeviantImpl;
using vlc::NSImplementation::SampleTimeImpl;
using vlc::NSImplementation::SampleTimeValues;

// Expected source prefix for checks raised in the state class's source: a path without extension,
// to which at() adds the line. The tests compare whole texts, so a check that moves to another
// line there needs its number changed here too.
constexpr char const* kStateSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentSampleTimeDeviantImpl";
// The same kind of prefix for the identity class's source, used for the release check on a count
// of 0.
constexpr char const* kIdentitySource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl";

// Joins source and line the way a raised check reports them: at(kIdentitySource, 499) ends in
// "SampleTimeImpl:499".
std::string at(char const* source, int line) { return std::string(source) + ":" + std::to_string(line); }

TEST(SampleTimeIdentity, ANewIdentityHasNoModelNoStateAndNoCount)
{
    // Held by a raw pointer on purpose: a handle would count the object, and the count of 0 could
    // not be observed.
    auto* impl = new SampleTimeImpl();
    EXPECT_TRUE(impl->hasId());
    // hasId answers true even while the id is still -1, so it cannot tell whether a real id has
    // been given.
    EXPECT_EQ(impl->getId().value(), -1);
    EXPECT_EQ(impl->numRef(), 0);
    EXPECT_TRUE(impl->getRootDeviant().isNull());
    EXPECT_EQ(raisedText([&] { impl->decRef(); }),
              assertionText("Decrementing the ref count of a ref with count already 0", at(kIdentitySource, 499)));
    EXPECT_EQ(impl->numRef(), 0) << "the failed release changes nothing";
    // The failed release left the object alive at count 0. Going to 1 and back to 0 is the regular
    // way to free it, so impl must not be used after the next line.
    impl->incRef();
    impl->decRef(); // frees it
}

TEST(SampleTimeIdentity, AnswersItsNamesAndItsMetaclass)
{
    World w;
    SampleTime const s = SampleTime::create(w.model);
    // The flag picks the name: true gives the immutable class's, false the mutable one's.
    EXPECT_STREQ(s->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableSampleTime");
    EXPECT_STREQ(s->getVexoName(false), "Veltrane.metamodel.vlcomponent.SampleTime");
    Q5X::ImmutableClass const metaclass = s->getMetaClass();
    Q5X::ImmutableClass const expected = vlc::ImmutableSampleTime::MetaClass();
    ASSERT_NE(expected.get(), nullptr);
    // A handle is an object together with a deviant, so both halves are compared; the same
    // metaclass read in another deviant would not pass.
    EXPECT_EQ(metaclass.get(), expected.get());
    EXPECT_EQ(metaclass.getDeviant(), expected.getDeviant());
    Q5X::ImmutableObject const text = s->getStringObject();
    ASSERT_NE(text.get(), nullptr);
    EXPECT_EQ(Q5X::String(Q5X::Object(text.get(), Deviant())).to_string(), "");

    // A state answers none of these.
    vlc::NSInterface::SampleTimeIntf* state = World::stateAs(s, w.root);
    // The two handle queries come back empty, while the name query raises. That last check looks
    // just for the message, not for its source and line.
    EXPECT_EQ(state->getMetaClass().get(), nullptr);
    EXPECT_EQ(state->getStringObject().get(), nullptr);
    EXPECT_NE(raisedText([&] { state->getVexoName(false); }).find("Internal Error"), std::string::npos);
}

// A handle reads the object only through a deviant of the object's model.
TEST(SampleTimeIdentity, ThisIsAHandleInTheObjectsModel)
{
    World w;
    World other;
    SampleTime const s = SampleTime::create(w.model);
    // Calling through a const reference selects the const This, which returns an immutable handle;
    // s-> below selects the one that returns a mutable handle. The loop holds both to the same
    // rule.
    vlc::NSInterface::SampleTimeIntf const& object = *s.get();
    struct Case {
        char const* name;
        Deviant asked;
        Deviant kept;
    };
    // The last row is the case that matters: other.child is replaced by w.root, the root of the
    // object's own model, and not by w.child or by the other model's root.
    Case const cases[] = {
        {"the root", w.root, w.root},
        {"a child", w.child, w.child},
        {"another model's deviant", other.child, w.root},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTime const mine = s->This(c.asked);
        vlc::ImmutableSampleTime const read = object.This(c.asked);
        EXPECT_EQ(mine.get(), s.get());
        EXPECT_EQ(read.get(), s.get());
        EXPECT_EQ(mine.getDeviant(), c.kept);
        EXPECT_EQ(read.getDeviant(), c.kept);
    }
    // The handle was built with w.root, yet the object belongs to no model. This goes by the
    // object, so even w.root is answered with the null deviant.
    SampleTime const loose(new SampleTimeImpl(), w.root); // freed with this handle
    EXPECT_TRUE(loose->This(w.root).getDeviant().isNull()) << "an object without a model has no deviant to read in";
}

TEST(SampleTimeIdentity, ChecksRaiseAtTheirSourcesAndLines)
{
    World w;
    // A bare state on the stack, with no identity in front of it. Id queries belong to the
    // identity, so the first four rows expect the state to refuse them.
    SampleTimeDeviantImpl state;
    struct Case {
        char const* message;
        int line;
        void (*call)(SampleTimeDeviantImpl&, World&);
    };
    // The line is where the check stands in the state class's source. That also holds for
    // createRootDeviation, although it is called through SampleTimeImpl: its text names that class
    // but its position lies in the state's source. The delete around it matters only if the call
    // fails to raise. The last two rows show that a null source and a source of another class,
    // here a model, fail the same check.
    Case const cases[] = {
        {"this code should not be hit", 302, [](SampleTimeDeviantImpl& s, World&) { s.hasId(); }},
        {"this code should not be hit", 311, [](SampleTimeDeviantImpl& s, World&) { s.removeId(); }},
        {"this code should not be hit", 320, [](SampleTimeDeviantImpl& s, World&) { s.setId(7); }},
        {"this code should not be hit", 328, [](SampleTimeDeviantImpl& s, World&) { s.getId(); }},
        {"no root deviant passed to SampleTimeImpl::createRootDeviation", 464,
         [](SampleTimeDeviantImpl&, World& w) { delete SampleTimeImpl::createRootDeviation(w.child); }},
        // A copy checks the class of its source.
        {"Internal Error", 372,
         [](SampleTimeDeviantImpl& s, World& w) { s.internal_deviationAssign(w.root, nullptr, w.root); }},
        {"Internal Error", 372,
         [](SampleTimeDeviantImpl& s, World& w) { s.internal_deviationAssign(w.root, w.model.get(), w.root); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(raisedText([&] { c.call(state, w); }), assertionText(c.message, at(kStateSource, c.line)));
    }
    // The accepted counterparts: a root passes the check that w.child failed, and createDeviation
    // takes even a null deviant. Both results belong to the caller, hence the deletes.
    delete SampleTimeImpl::createRootDeviation(w.root);
    delete SampleTimeImpl::createDeviation(Deviant());
}

TEST(SampleTimeState, ANewStateHoldsDefaultsAndNoMapEntries)
{
    World w;
    Deviant const d = w.root;
    auto* state = new SampleTimeDeviantImpl();
    // The per-state maps are keyed by the address of the state's ClassObjectIntf part, so lookups
    // have to go through that base pointer.
    ClassObjectIntf const* key = state;
    // Adds up this state's entries in the three maps: 0 when it has none, 3 when it has one in
    // each. It is evaluated anew at each call.
    auto entries = [&] {
        return ClassObjectIntf::externalId_sparse().count(key) + ClassObjectIntf::appliedStereotypeInstance_sparse().count(key) +
               ClassObjectIntf::externalToolInfo_sparse().count(key);
    };
    EXPECT_EQ(state->getMode(d), SampleTimeMode::PERIODIC);
    EXPECT_EQ(state->getPeriod(d).value(), Q5X::Real().value());
    EXPECT_FALSE(state->hasContainerQ5X(d));
    EXPECT_FALSE(state->hasExternalId(d));
    EXPECT_EQ(state->getExternalId(d).to_string(), "");
    EXPECT_FALSE(state->hasAppliedStereotypeInstances(d));
    EXPECT_FALSE(state->hasExternalToolInfos(d));
    EXPECT_EQ(state->getOwnedComments(d).size(), 0);
    // The has-queries and the plain reads above must not create entries; a state without such
    // values costs the maps nothing.
    EXPECT_EQ(entries(), 0u);

    EXPECT_EQ(state->getAppliedStereotypeInstances(d).size(), 0);
    EXPECT_FALSE(state->hasAppliedStereotypeInstances(d)) << "an empty sequence is no stereotype";
    state->getAppliedStereotypeInstances(d).append(standin::createStereotypeObject(w.model, d));
    EXPECT_TRUE(state->hasAppliedStereotypeInstances(d));
    // The result is dropped because asking for the sequence is enough to create its entry. With
    // the stereotype appended above and the id set next, that makes the 3 expected below.
    state->getExternalToolInfos(d);
    state->setExternalId(d, "ext-1");
    EXPECT_EQ(state->getExternalId(d).to_string(), "ext-1");
    EXPECT_EQ(entries(), 3u);
    state->setExternalId(d, "");
    EXPECT_FALSE(state->hasExternalId(d)) << "an empty id removes it";
    // The empty id has just removed the id, so it is set again: the deletion then has an external
    // id to clean up as well. An entry left behind would be found by a later state placed at the
    // same address.
    state->setExternalId(d, "ext-2");
    delete state;
    EXPECT_EQ(entries(), 0u) << "a deleted state leaves no entry";
}

// A container is counted unless it is a model; the model reference never is.
TEST(SampleTimeState, CountsItsContainerUnlessItIsAModel)
{
    World w;
    Deviant const d = w.root;
    SampleTime const container = SampleTime::create(w.model);
    // Counts are compared with these starting values, since the model and the handles already hold
    // references of their own.
    int const modelCount = w.model->numRef();
    int const containerCount = container->numRef();
    {
        // The inner scope ends the state before the last two expectations, so they see what its
        // destructor released.
        SampleTimeDeviantImpl state;
        // Set twice, so that neither the first call nor the replacement of a model by itself may
        // touch the model's count.
        state.setModelQ5X(d, w.model);
        state.setModelQ5X(d, w.model);
        EXPECT_EQ(state.getModelQ5X(d).get(), w.model.get());
        EXPECT_EQ(state.getModelQ5X(Deviant()).getDeviant(), w.root) << "the empty deviant reads the model's root";

        state.setContainerQ5X(d, ClassObject(w.model.get(), d));
        EXPECT_TRUE(state.hasContainerQ5X(d));
        EXPECT_EQ(w.model->numRef(), modelCount) << "a model is not counted";
        // Replacing the model by a counted container takes one count on the new one and must
        // release none on the model, which was not counted. From here the container goes n+1, n+1
        // for the repeat, n when cleared, n+1 when set again, and n after the state's end.
        state.setContainerQ5X(d, ClassObject(container.get(), d));
        EXPECT_EQ(container->numRef(), containerCount + 1);
        state.setContainerQ5X(d, ClassObject(container.get(), d));
        EXPECT_EQ(container->numRef(), containerCount + 1) << "the same container again changes nothing";
        state.setContainerQ5X(d, ClassObject());
        EXPECT_FALSE(state.hasContainerQ5X(d)) << "an empty handle clears it";
        EXPECT_EQ(container->numRef(), containerCount);
        // Set once more so that the destructor has a container to release.
        state.setContainerQ5X(d, ClassObject(container.get(), d));
    }
    EXPECT_EQ(container->numRef(), containerCount) << "the state's deletion released it";
    EXPECT_EQ(w.model->numRef(), modelCount);
}

// A copy makes the target equal to the source, values it holds and values
// it lacks alike; a NaN period is written on every copy and stays NaN.
TEST(SampleTimeState, ACopyCarriesWhatTheSourceHoldsAndDropsWhatItLacks)
{
    World w;
    Deviant const d = w.root;
    Veltrane::metamodel::foundation::Comment const comment = Veltrane::metamodel::foundation::Comment::create(w.model);
    SampleTime const container = SampleTime::create(w.model);
    SampleTimeDeviantImpl full;
    full.setMode(d, SampleTimeMode::CONTINUOUS);
    // NaN compares unequal to itself, so no equality test can show that it arrived; the check
    // after the copy uses isnan.
    full.setPeriod(d, std::numeric_limits<double>::quiet_NaN());
    full.getOwnedComments(d).append(comment);
    full.getAppliedStereotypeInstances(d).append(standin::createStereotypeObject(w.model, d));
    full.setModelQ5X(d, w.model);
    full.setContainerQ5X(d, ClassObject(container.get(), d));
    full.setExternalId(d, "ext");
    SampleTimeDeviantImpl empty;

    // One target serves both copies. The first fills it from the defaults, the second has to clear
    // what the first wrote, which a fresh target could not show.
    SampleTimeDeviantImpl copy;
    copy.internal_deviationAssign(d, &full, d);
    EXPECT_EQ(copy.getMode(d), SampleTimeMode::CONTINUOUS);
    EXPECT_TRUE(std::isnan(copy.getPeriod(d).value()));
    EXPECT_TRUE(copy.getOwnedComments(d).contains(comment));
    EXPECT_EQ(copy.getAppliedStereotypeInstances(d).size(), 1);
    EXPECT_EQ(copy.getModelQ5X(d).get(), w.model.get());
    // The handle returns a ClassObjectIntf pointer, so the expected object is converted to that
    // base before the addresses are compared.
    EXPECT_EQ(copy.getContainerQ5X(d).get(), static_cast<ClassObjectIntf*>(container.get()));
    EXPECT_EQ(copy.getExternalId(d).to_string(), "ext");

    // The source has no container, id or stereotypes. Skipping absent values would leave the
    // earlier ones in place, so the copy must remove them.
    copy.internal_deviationAssign(d, &empty, d);
    EXPECT_EQ(copy.getMode(d), SampleTimeMode::PERIODIC);
    EXPECT_EQ(copy.getPeriod(d).value(), Q5X::Real().value());
    EXPECT_EQ(copy.getOwnedComments(d).size(), 0);
    EXPECT_FALSE(copy.hasAppliedStereotypeInstances(d));
    EXPECT_FALSE(copy.hasContainerQ5X(d));
    EXPECT_FALSE(copy.hasExternalId(d));
}

// StateBase takes a site as template argument; no expectation in these tests depends on the values
// given here.
inline constexpr Q5X::StateSite kSpySite{"spy", 1, 2, 3, 4, 5, 6};
using SpyBase = Q5X::StateBase<Q5X::ElementLevel<SampleTimeValues>, kSpySite>;

// Another class on the sample time's layers, recording the setters a copy calls.
class SampleTimeSpy final : public SpyBase {
public:
    // Setter names in call order. They pile up over several copies, so the test clears them before
    // the second one.
    std::vector<std::string> calls;

    // Each override notes its name and then forwards to the base, so the spy still ends up with
    // the copied values and can be compared like the other targets.
    void setMode(Deviant d, SampleTimeMode const& v) override { note("setMode"); SpyBase::setMode(d, v); }
    void setPeriod(Deviant d, Q5X::Real const& v) override { note("setPeriod"); SpyBase::setPeriod(d, v); }
    void setModelQ5X(Deviant d, Q5X::Model const& m) override { note("setModelQ5X"); SpyBase::setModelQ5X(d, m); }
    void setContainerQ5X(Deviant d, ClassObject const& c) override
    {
        note("setContainerQ5X"); SpyBase::setContainerQ5X(d, c);
    }
    // Noted apart from setContainerQ5X, so the record shows whether a copy set a container or
    // removed one.
    void removeContainerQ5X(Deviant d) override { note("removeContainerQ5X"); SpyBase::removeContainerQ5X(d); }

private:
    void note(char const* call) { calls.emplace_back(call); }
};

// With no per-state map entries anywhere, a copy between two states of the
// class takes their fields, and a copy to or from another class on the same
// layers takes its accessors: both end equal to the source, with the
// container counted once per state that holds it.
TEST(SampleTimeState, ACopyEndsEqualToItsSourceWhicheverClassesItJoins)
{
    World w;
    Deviant const d = w.root;
    // The maps are shared by all states, and the copy by fields depends on their being empty. An
    // entry left over from elsewhere would make the test exercise another path, so it stops here.
    ASSERT_TRUE(Q5X::PerStateMaps::get().empty());
    Veltrane::metamodel::foundation::Comment const comment = Veltrane::metamodel::foundation::Comment::create(w.model);
    SampleTime const container = SampleTime::create(w.model);
    int const containerCount = container->numRef();
    SampleTimeDeviantImpl source;
    SampleTimeSpy spySource;
    // Both classes share the SampleTimeValues base, so one loop gives the two sources identical
    // contents.
    for (SampleTimeValues* s : std::vector<SampleTimeValues*>{&source, &spySource}) {
        s->setMode(d, SampleTimeMode::CONTINUOUS);
        // -0.0 == 0.0 holds, so a copy that skips equal values could lose the sign; signbit below
        // tells the two apart.
        s->setPeriod(d, -0.0);
        s->getOwnedComments(d).append(comment);
        s->setModelQ5X(d, w.model);
        s->setContainerQ5X(d, ClassObject(container.get(), d));
    }
    {
        SampleTimeDeviantImpl copy;
        SampleTimeSpy spy;
        SampleTimeDeviantImpl fromSpy;
        // The three joins: class to class, class to spy, and spy to class. Only the second has a
        // recording target; the other two are judged by their resulting values.
        copy.internal_deviationAssign(d, &source, d);
        spy.internal_deviationAssign(d, &source, d);
        fromSpy.internal_deviationAssign(d, &spySource, d);
        // The exact sequence is expected, one call per value. Owned comments are copied too, but
        // the spy has no override that would record it.
        EXPECT_EQ(spy.calls, (std::vector<std::string>{"setMode", "setPeriod", "setModelQ5X", "setContainerQ5X"}));
        for (SampleTimeValues* c : std::vector<SampleTimeValues*>{&copy, &spy, &fromSpy}) {
            EXPECT_EQ(c->getMode(d), SampleTimeMode::CONTINUOUS);
            EXPECT_TRUE(std::signbit(c->getPeriod(d).value())) << "-0.0 is copied by its bits";
            EXPECT_TRUE(c->getOwnedComments(d).contains(comment));
            EXPECT_EQ(c->getModelQ5X(d).get(), w.model.get());
            EXPECT_EQ(c->getContainerQ5X(d).get(), static_cast<ClassObjectIntf*>(container.get()));
        }
        // Five states hold the container now: source, spySource, copy, spy and fromSpy.
        EXPECT_EQ(container->numRef(), containerCount + 5);

        // The copy takes a non-const pointer, hence the casts. They are valid only as long as a
        // copy merely reads its source, since writing to a const object is undefined.
        SampleTimeDeviantImpl const empty;
        spy.calls.clear();
        copy.internal_deviationAssign(d, const_cast<SampleTimeDeviantImpl*>(&empty), d);
        spy.internal_deviationAssign(d, const_cast<SampleTimeDeviantImpl*>(&empty), d);
        // Mode, period and model are written even when the source holds just defaults, the model
        // as an empty handle. The missing container is the exception: it goes through the remove
        // call.
        EXPECT_EQ(spy.calls, (std::vector<std::string>{"setMode", "setPeriod", "setModelQ5X", "removeContainerQ5X"}));
        for (SampleTimeValues* c : std::vector<SampleTimeValues*>{&copy, &spy}) {
            EXPECT_EQ(c->getMode(d), SampleTimeMode::PERIODIC);
            EXPECT_FALSE(std::signbit(c->getPeriod(d).value()));
            EXPECT_EQ(c->getOwnedComments(d).size(), 0);
            EXPECT_EQ(c->getModelQ5X(d).get(), nullptr);
            EXPECT_FALSE(c->hasContainerQ5X(d));
        }
        // copy and spy have released theirs, 5 - 2 = 3; fromSpy and the two sources still hold it.
        EXPECT_EQ(container->numRef(), containerCount + 3);
    }
    // fromSpy ended with the scope, which leaves the two sources.
    EXPECT_EQ(container->numRef(), containerCount + 2);
    source.removeContainerQ5X(d);
    spySource.removeContainerQ5X(d);
}

// The interface bodies reach the state through the level's pair, which a
// state answers with null; a debug build raises there instead of reading
// through it.
TEST(SampleTimeState, AnInterfaceBodyOnAStateRaisesInADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    World w;
    SampleTimeDeviantImpl state;
    // The position is in the kernel's field access, not in the state's source, and reading and
    // writing are expected to raise the same text.
    std::string const expected = assertionText("Internal Error", "q5x/kernel/deviant/Fields:60");
    // The qualified name switches off virtual dispatch. A plain state.getPeriod would run the
    // state's own override and never reach the interface body under test.
    EXPECT_EQ(raisedText([&] { state.vlc::NSInterface::SampleTimeIntf::getPeriod(w.root); }), expected);
    EXPECT_EQ(raisedText([&] { state.vlc::NSInterface::SampleTimeIntf::setMode(w.root, SampleTimeMode::CONTINUOUS); }),
              expected);
#endif
}

} // namespace sampletime_identity_test
