/*
 * Checks the object interfaces at three levels: which class records a cast answers, what the
 * interface defaults return or raise when called directly, and how the accessor bodies on an
 * identity object reach its state. An object with no state installed shows the failing side, where
 * those bodies raise. The StereotypeReach side is covered by a fixture that installs a recording
 * state in an identity through setState. A call on the identity with a deviant then lands on the
 * state, which logs the accessor and the deviant, and the tests compare the log with the expected
 * calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Q5X/DeviantImpl.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/ValueObjectFactory.h"
#include "TestClassObject.h"
#include "RaisedText.h"

namespace object_interfaces_test {

using testsupport::raisedText;

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ModelIntf;
using Q5X::NSInterface::ObjectIntf;
using Q5X::CooperativeVisitor::internal::ClassInfo;
using testsupport::TestClassObject;

// The smallest model: only its cast matters here.
class TestModel final : public ModelIntf {
public:
    // Empty handles and fixed answers are enough for these overrides, since the tests compare this
    // object's address and never ask it for contents directly.
    Deviant getRootDeviant() const override { return Deviant(); }
    Deviant createDeviant(bool) override { return Deviant(); }
    void removeDeviant(Deviant) override {}
    Q5X::Integer getNextObjectId(Deviant) override { return 1; }
    void registerObjectId(Deviant, ClassObject const&, Q5X::Integer const&) override {}
    ClassObject getObjectById(Deviant, Q5X::Integer const&) const override { return {}; }
    Q5X::SequenceOfClassObject getObjects(Deviant) override { return {}; }
    Q5X::SequenceOfClassObject getObjectsWithoutAssociation(Deviant) const override { return {}; }
    void destroyModel() override {}
    bool isDestroyed() const override { return false; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
};

// Each row is tried on a class object and on a value object, so one table covers both the listed
// and the refused records. A hit must equal the object's start address as a void pointer, so an
// answer shifted to an inner base would fail.
TEST(Cast, AnswersTheStartAddressForListedRecordsOnlyAndCountsNothing)
{
    TestClassObject classObject;
    // This handle owns the value object. The raw pointer below only borrows it and stays valid as
    // long as the handle lives.
    Q5X::ValueObject const valueObject = Q5X::ValueObjectFactory::create("Q5X.Integer", BRIX::any(Q5X::Integer(3)));
    ObjectIntf const* value = valueObject.get();
    // A type local to this test gives a well-formed class info that neither object can list.
    struct Unlisted {};
    struct Case {
        char const* record;
        ClassInfo info;
        bool classObjectLists;
        bool valueObjectLists;
    };
    // The last two rows vary one half of the info at a time: an unknown domain with tag 1, then
    // the real domain with an unknown tag. Both must answer null, so neither half may be ignored
    // in the comparison.
    Case const cases[] = {
        {"ReferenceCountingIntf", Q5X::ReferenceCountingIntf::classInfo(), true, true},
        {"ObjectIntf", ObjectIntf::classInfo(), true, true},
        {"ClassObjectIntf", ClassObjectIntf::classInfo(), true, false},
        {"ValueObjectIntf", Q5X::NSInterface::ValueObjectIntf::classInfo(), false, true},
        {"TestClassObject", TestClassObject::classInfo(), true, false},
        {"ModelIntf", ModelIntf::classInfo(), false, false},
        {"StereotypeObjectIntf", Q5X::NSInterface::StereotypeObjectIntf::classInfo(), false, false},
        {"unlisted tag", Q5X::makeQ5XClassInfo<Unlisted>(), false, false},
        {"unknown domain", ClassInfo{100000, 1}, false, false},
        {"unknown class tag", ClassInfo{Q5X::q5xVisitationDomainTag(), 100000}, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(classObject.cast(c.info), c.classObjectLists ? static_cast<void const*>(&classObject) : nullptr);
        EXPECT_EQ(value->cast(c.info), c.valueObjectLists ? static_cast<void const*>(value) : nullptr);
    }
    // Had one of the ten casts kept a reference, these counts would be off. The two calls on the
    // class object form a pair, and the value object still has just the one reference of its
    // handle.
    EXPECT_EQ(classObject.incRefs(), 0);
    EXPECT_EQ(classObject.decRefs(), 0);
    EXPECT_EQ(value->numRef(), 1);
}

// The refusing side is the ModelIntf row of the test above. Here a model answers both its own
// record and the inherited ClassObjectIntf record, with the same address.
TEST(Cast, OnlyAModelAnswersTheModelRecord)
{
    TestModel model;
    EXPECT_EQ(model.cast(ModelIntf::classInfo()), static_cast<void*>(&model));
    EXPECT_EQ(model.cast(ClassObjectIntf::classInfo()), static_cast<void*>(&model));
}

TEST(ObjectIntfDefaults, SuitAStateThatKeepsThem)
{
    Q5X::DeviantImpl impl;
    Deviant const d(&impl);
    TestClassObject object;
    // Qualified calls bypass virtual dispatch, so the interface's own body runs even where
    // TestClassObject overrides it. Validity is false for an empty deviant and for a real one
    // alike.
    EXPECT_FALSE(object.ObjectIntf::deviant_isValid(Deviant()));
    EXPECT_FALSE(object.ObjectIntf::deviant_isValid(d));
    EXPECT_EQ(object.ObjectIntf::getRootDeviant(), Deviant());
    // The typed null pointer picks the overload for that interface; a bare nullptr would not say
    // which one is meant.
    EXPECT_EQ(object.ObjectIntf::getReadDeviantI(d, static_cast<ObjectIntf const*>(nullptr)), nullptr);
    EXPECT_EQ(object.ObjectIntf::getWriteDeviantI(d, static_cast<ObjectIntf const*>(nullptr)), nullptr);
    EXPECT_EQ(object.ClassObjectIntf::getReadDeviantI(d, static_cast<ClassObjectIntf const*>(nullptr)), nullptr);
    EXPECT_EQ(object.ClassObjectIntf::getWriteDeviantI(d, static_cast<ClassObjectIntf const*>(nullptr)), nullptr);
}

TEST(ObjectIntfDefaults, VexoNameAndTextRaiseAnInternalError)
{
    TestClassObject object;
    std::string const vexo = raisedText([&] { object.getVexoName(false); });
    // Only the start of the text is pinned, so the location after "at" may change. The next check
    // needs the whole text to match, so toString must raise with the same location as getVexoName.
    EXPECT_EQ(vexo.rfind("Assertion failed: Internal Error at ", 0), 0u) << vexo;
    EXPECT_EQ(raisedText([&] { object.toString(); }), vexo);
}

// One table entry: the name labels a failure, and run takes the interface by reference so that the
// call is dispatched virtually.
struct Operation {
    char const* name;
    std::function<void(ClassObjectIntf&, Deviant)> run;
};

// Every body that reaches the state through the pair.
std::vector<Operation> const& bodiesThroughThePair()
{
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid. Setters get empty handles because the call should fail before their content
    // matters.
    static std::vector<Operation> const operations = {
        {"hasModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.hasModelQ5X(d); }},
        {"getModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.getModelQ5X(d); }},
        {"setModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.setModelQ5X(d, Model()); }},
        {"setOnlyModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.setOnlyModelQ5X(d, Model()); }},
        {"removeModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.removeModelQ5X(d); }},
        {"removeOnlyModelQ5X", [](ClassObjectIntf& o, Deviant d) { o.removeOnlyModelQ5X(d); }},
        {"hasContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.hasContainerQ5X(d); }},
        {"getContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.getContainerQ5X(d); }},
        {"setContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.setContainerQ5X(d, ClassObject()); }},
        {"setOnlyContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.setOnlyContainerQ5X(d, ClassObject()); }},
        {"removeContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.removeContainerQ5X(d); }},
        {"removeOnlyContainerQ5X", [](ClassObjectIntf& o, Deviant d) { o.removeOnlyContainerQ5X(d); }},
        {"hasRootModel", [](ClassObjectIntf& o, Deviant d) { o.hasRootModel(d); }},
        {"getRootModel", [](ClassObjectIntf& o, Deviant d) { o.getRootModel(d); }},
        {"hasExternalId", [](ClassObjectIntf& o, Deviant d) { o.hasExternalId(d); }},
        {"getExternalId", [](ClassObjectIntf& o, Deviant d) { o.getExternalId(d); }},
        {"setExternalId", [](ClassObjectIntf& o, Deviant d) { o.setExternalId(d, "x"); }},
        {"removeExternalId", [](ClassObjectIntf& o, Deviant d) { o.removeExternalId(d); }},
        {"hasAppliedStereotypeInstances", [](ClassObjectIntf& o, Deviant d) { o.hasAppliedStereotypeInstances(d); }},
        {"hasExternalToolInfos", [](ClassObjectIntf& o, Deviant d) { o.hasExternalToolInfos(d); }},
    };
    return operations;
}

TEST(ClassObjectBodies, RaiseWhenThePairAnswersNull)
{
    TestClassObject object; // no state installed, as on a state itself
    for (Operation const& op : bodiesThroughThePair()) {
        SCOPED_TRACE(op.name);
        // The macro catches the exception, so one object can serve the whole table and a failing
        // entry does not stop the rest.
        EXPECT_THROW(op.run(object, Deviant()), Q5X::Exception);
    }
}

// A state that overrides the model and container accessors and records each
// call with its deviant. Anything else reaching it raises through its null pair.
class RecordingState : public TestClassObject {
public:
    Model getModelQ5X(Deviant d) const override
    {
        note("getModelQ5X", d);
        return model;
    }
    void setModelQ5X(Deviant d, Model const& m) override
    {
        // An empty handle is logged under another name, which lets a test tell a removal made
        // through this setter from a real assignment.
        note(m.get() ? "setModelQ5X model" : "setModelQ5X empty", d);
        model = m;
    }
    bool hasContainerQ5X(Deviant d) const override
    {
        note("hasContainerQ5X", d);
        return container.get() != nullptr;
    }
    ClassObject getContainerQ5X(Deviant d) const override
    {
        note("getContainerQ5X", d);
        return container;
    }
    void setContainerQ5X(Deviant d, ClassObject const& c) override
    {
        note(c.get() ? "setContainerQ5X container" : "setContainerQ5X empty", d);
        container = c;
    }
    void removeContainerQ5X(Deviant d) override
    {
        note("removeContainerQ5X", d);
        container = ClassObject();
    }

    Model model;
    ClassObject container;
    // Mutable because the const getters log as well. Entry i here and entry i of deviants describe
    // the same call, so clear both together.
    mutable std::vector<std::string> calls;
    mutable std::vector<Deviant> deviants;

private:
    void note(char const* call, Deviant d) const
    {
        calls.emplace_back(call);
        deviants.push_back(d);
    }
};

// Member order matters. The deviant takes the address of impl, which must exist first. Destruction
// runs in reverse, so the identity and the state, with any handles it still holds, go before the
// model and container objects those handles point to.
struct StateReach : ::testing::Test {
    StateReach() { identity.setState(&state); }

    Q5X::DeviantImpl impl;
    Deviant const d{&impl};
    TestModel modelObject;
    TestClassObject containerObject;
    RecordingState state;
    TestClassObject identity;
};

TEST_F(StateReach, WriteBodiesCallTheWriteStatesFieldAccessor)
{
    Model const m(&modelObject, d);
    ClassObject const c(&containerObject, d);
    struct Case {
        char const* body;
        std::function<void()> run;
        char const* stateCall;
    };
    // Eight bodies funnel into four log entries. The two model removals arrive as setModelQ5X with
    // an empty handle, while the two container removals arrive as removeContainerQ5X.
    Case const cases[] = {
        {"setModelQ5X", [&] { identity.setModelQ5X(d, m); }, "setModelQ5X model"},
        {"setOnlyModelQ5X", [&] { identity.setOnlyModelQ5X(d, m); }, "setModelQ5X model"},
        {"removeModelQ5X", [&] { identity.removeModelQ5X(d); }, "setModelQ5X empty"},
        {"removeOnlyModelQ5X", [&] { identity.removeOnlyModelQ5X(d); }, "setModelQ5X empty"},
        {"setContainerQ5X", [&] { identity.setContainerQ5X(d, c); }, "setContainerQ5X container"},
        {"setOnlyContainerQ5X", [&] { identity.setOnlyContainerQ5X(d, c); }, "setContainerQ5X container"},
        {"removeContainerQ5X", [&] { identity.removeContainerQ5X(d); }, "removeContainerQ5X"},
        {"removeOnlyContainerQ5X", [&] { identity.removeOnlyContainerQ5X(d); }, "removeContainerQ5X"},
    };
    for (Case const& one : cases) {
        SCOPED_TRACE(one.body);
        // The state is shared by all rows, so the log starts empty each time. Comparing with
        // one-element vectors then proves exactly one call, made with the deviant that was passed
        // in.
        state.calls.clear();
        state.deviants.clear();
        one.run();
        EXPECT_EQ(state.calls, std::vector<std::string>{one.stateCall});
        EXPECT_EQ(state.deviants, std::vector<Deviant>{d});
    }
}

TEST_F(StateReach, SetOnlyContainerStoresTheHandleInTheState)
{
    // The temporary handle dies at the end of this statement, so what the state holds afterwards
    // is its own copy. After the removal the container's count must be back at 0.
    identity.setOnlyContainerQ5X(d, ClassObject(&containerObject, d));
    EXPECT_EQ(state.container.get(), &containerObject);
    EXPECT_TRUE(identity.hasContainerQ5X(d));
    EXPECT_EQ(identity.getContainerQ5X(d).get(), &containerObject);
    identity.removeOnlyContainerQ5X(d);
    EXPECT_EQ(state.container.get(), nullptr);
    EXPECT_EQ(containerObject.numRef(), 0);
}

TEST_F(StateReach, HasModelAnswersWhetherTheStatesModelIsSet)
{
    EXPECT_FALSE(identity.hasModelQ5X(d));
    EXPECT_FALSE(identity.hasRootModel(d));
    // Set on the field directly, so this assignment adds nothing to the log.
    state.model = Model(&modelObject, d);
    EXPECT_TRUE(identity.hasModelQ5X(d));
    EXPECT_TRUE(identity.hasRootModel(d));
    EXPECT_EQ(identity.getModelQ5X(d).get(), &modelObject);
    EXPECT_EQ(identity.getRootModel(d).get(), &modelObject);
    // Every read went to the state's getModelQ5X, never to a has... of its own.
    for (std::string const& call : state.calls)
        EXPECT_EQ(call, "getModelQ5X");
    // Two reads came before the model was set and four after it, one log entry for each.
    EXPECT_EQ(state.calls.size(), 6u);
}

} // namespace object_interfaces_test
