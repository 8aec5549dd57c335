// The factory as an object of its model: its construction in the root, in
// a child and when it fails, its names and texts, its state and copy, its
// walkers, and the configuration record's createFactory.
#include <gtest/gtest.h>

#include <string>

#include "FactoryWorld.h"
#include "Q5X/DeviantCore.h"
#include "Q5X/MetaModelConfiguration.h"
#include "RateGroupWorld.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFactoryImpl.h"

namespace factory_identity_test {

using namespace factorytest;
using testsupport::assertionText;
using testsupport::raisedText;
using vlc::NSImplementation::FactoryImpl;
using World = FactoryWorld;

// The source part of the expected assertion texts. Tests append a colon and a line, as in ":523",
// so moving an assertion within the implementation means updating the number in the test.
constexpr char const* kImplSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFactoryImpl";
// The state class has its own source name, so a check raised by a state can be told from one
// raised by the factory object itself.
constexpr char const* kStateSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFactoryDeviantImpl";

// The container is handed out as a class object, so the model pointer is converted to that
// interface before the addresses are compared.
ClassObjectIntf const* asClassObject(Model const& model) { return Q5X::convertPointer<ClassObjectIntf>(model.get()); }

// The model and container the factory's own state in d holds.
void expectStateNamesTheModel(FactoryIntf* f, Deviant d, Model const& model)
{
    // Makes a temporary handle on f. When f is still at count 0, the caller should hold a handle
    // first, so that this temporary is not the sole owner.
    FactoryIntf* const state = World::stateAs(vlc::Factory(f, d), d);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->getModelQ5X(d).get(), model.get());
    EXPECT_TRUE(state->hasContainerQ5X(d));
    EXPECT_EQ(state->getContainerQ5X(d).get(), asClassObject(model));
}

// --- construction ---

TEST(FactoryConstruction, InTheRootTheModelIsModelAndContainerAndTheCountIsZero)
{
    // Run with assertions on and off, because construction changes that setting while it works:
    // the value found beforehand must be back afterwards, whichever it was.
    for (bool const assertionsOn : {true, false}) {
        SCOPED_TRACE(assertionsOn);
        World w;
        AssertionsSetTo const setting(assertionsOn);
        FactoryIntf* const f = FactoryIntf::createNewFactory(w.model);
        EXPECT_EQ(Q5X::DeviantAssertions::sAssertionsEnabled, assertionsOn);
        // Read through the raw pointer before a handle exists, since a handle would change the
        // count. The owner made next keeps the factory for the rest of the checks.
        EXPECT_EQ(f->numRef(), 0);
        vlc::Factory const owner(f, w.root);
        EXPECT_EQ(f->getRootDeviant(), w.root);
        expectStateNamesTheModel(f, w.root, w.model);
        // The model is the factory's container, yet the factory does not appear among the model's
        // listed objects.
        EXPECT_FALSE(w.listed(owner, w.root));
        EXPECT_EQ(f->getId().value(), Integer().value());
    }
}

// The assertions are off while it builds: a read-only deviant takes the
// factory's first state.
TEST(FactoryConstruction, BuildsInAReadOnlyDeviant)
{
    World w;
    // Set after the world is built and cleared again before the state is read, so the factory's
    // construction is the one step that meets the read-only deviant.
    standin::setReadOnly(w.root, true);
    vlc::Factory const factory = makeFactory(w.model);
    standin::setReadOnly(w.root, false);
    expectStateNamesTheModel(factory.get(), w.root, w.model);
}

TEST(FactoryConstruction, InAChildTheStateLivesInTheChildWhichHoldsTheCount)
{
    World w;
    // The deviant carried by the model handle decides where the factory is built; the same model
    // through a root handle would give the root case above.
    FactoryIntf* const f = FactoryIntf::createNewFactory(Model(w.model.get(), w.child));
    // No handle exists yet, so this count of 1 comes from the child's state, whereas a factory
    // built in the root starts at 0.
    EXPECT_EQ(f->numRef(), 1);
    EXPECT_EQ(f->internal_getDeviation(w.root), nullptr);
    expectStateNamesTheModel(f, w.child, w.model);
    // Taken before the child is removed, so that f still has an owner when its count is read
    // afterwards.
    vlc::Factory const owner(f, w.child);
    EXPECT_EQ(owner.getDeviant(), w.child);
    w.model->removeDeviant(w.child);
    EXPECT_EQ(f->numRef(), 1);
}

// The state made for a removed deviant goes again when the model cannot be
// set there: nothing in the deviant names the freed factory, so destroying
// the model later touches no freed memory.
TEST(FactoryConstruction, AFailureTakesTheStateOutOfTheDeviantThatHoldsIt)
{
    for (bool const assertionsOn : {true, false}) {
        SCOPED_TRACE(assertionsOn);
        World w;
        Deviant const removed = w.model->createDeviant(false);
        w.model->removeDeviant(removed);
        AssertionsSetTo const setting(assertionsOn);
        // The same text is expected with assertions on and off, so this check does not depend on
        // the setting. The next line shows that the setting is restored on the failing path too.
        EXPECT_EQ(raisedText([&] { FactoryIntf::createNewFactory(Model(w.model.get(), removed)); }),
                  assertionText("object accessed after its deviant has been removed", "q5x/kernel/deviant/Deviations:415"));
        EXPECT_EQ(Q5X::DeviantAssertions::sAssertionsEnabled, assertionsOn);
        // The deviant's implementation is inspected directly, because going through the model or
        // the factory would raise for a removed deviant.
        EXPECT_EQ(removed.impl()->states.size(), 0u);
        vlc::Runnable::create(w.model);
        w.model->destroyModel();
    }
}

TEST(FactoryConstruction, AnEmptyModelHandleRaisesAndLeavesNothing)
{
    // Asks just that something is raised; the wording is left open, unlike in the other failure
    // tests.
    EXPECT_NE(raisedText([] { FactoryIntf::createNewFactory(Model()); }), "");
}

// --- names and texts ---

TEST(FactoryIdentity, NamesMetaclassAndTheTextsOfItsChecks)
{
    World w;
    EXPECT_STREQ(w.f->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableFactory");
    EXPECT_STREQ(w.f->getVexoName(false), "Veltrane.metamodel.vlcomponent.Factory");
    EXPECT_EQ(w.f->getMetaClass().get(), vlc::ImmutableFactory::MetaClass().get());
    // The constructor raises, so delete is never reached, and C++ releases the memory of a new
    // expression whose constructor throws.
    EXPECT_EQ(raisedText([] { delete new FactoryImpl(); }),
              assertionText("factory cannot be default constructed", std::string(kImplSource) + ":523"));

    // Kept as a raw pointer so the count stays 0, which is the state the decrement check needs.
    // The handle at the end of the test then gives the factory an owner.
    FactoryIntf* const unowned = FactoryIntf::createNewFactory(w.model);
    EXPECT_EQ(raisedText([&] { unowned->decRef(); }),
              assertionText("Decrementing the ref count of a ref with count already 0", std::string(kImplSource) + ":286"));
    vlc::Factory const owner(unowned, w.root);
}

TEST(FactoryState, IdOperationsAreNotForStatesAndCreatesAnswerEmptyHandles)
{
    World w;
    FactoryIntf* const state = World::stateAs(w.factory, w.root);
    // Pairs each operation with the line its assertion reports. The lambdas capture nothing, so
    // they convert to plain function pointers and take the state as an argument.
    struct IdOperation {
        int line;
        void (*call)(FactoryIntf*);
    } const operations[] = {{369, [](FactoryIntf* s) { s->hasId(); }},
                            {378, [](FactoryIntf* s) { s->removeId(); }},
                            {387, [](FactoryIntf* s) { s->setId(1); }},
                            {395, [](FactoryIntf* s) { s->getId(); }}};
    for (IdOperation const& op : operations)
        EXPECT_EQ(raisedText([&] { op.call(state); }),
                  assertionText("this code should not be hit", std::string(kStateSource) + ":" + std::to_string(op.line)));
    // An empty handle alone would not show that nothing was made, so the model's object count is
    // compared before and after the two creates.
    int const before = w.model->getObjects(w.root).size();
    EXPECT_FALSE(state->createRunnable(w.root).get());
    EXPECT_FALSE(state->createModel(w.root, vlc::Operation(), String("m")).get());
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
}

// --- state and walkers ---

TEST(FactoryState, ACopyIntoAChildKeepsModelAndContainer)
{
    World w;
    // The external id serves as the trigger: writing it in the child gives the child a state of
    // its own, which must bring along the model and container the root's state holds.
    w.f->setExternalId(w.child, String("copied"));
    ASSERT_TRUE(World::ownsState(w.factory, w.child));
    expectStateNamesTheModel(w.f, w.child, w.model);
    EXPECT_EQ(w.f->getExternalId(w.child), String("copied"));
    EXPECT_FALSE(w.f->hasExternalId(w.root));
}

// Without stereotypes only its container link is dropped; the factory was
// never among the model's objects or containees, and leaving them is silent.
TEST(FactoryWalkers, DestroyInTheModelsDeviantLeavesTheFactoryInvalidThere)
{
    World w;
    int const objects = w.model->getObjects(w.root).size();
    auto const records = rategrouptest::recordsOf([&] { w.f->destroy(w.root); });
    EXPECT_FALSE(w.f->deviant_isValid(w.root));
    EXPECT_EQ(w.model->getObjects(w.root).size(), objects);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].op, "remove");
    EXPECT_EQ(records[0].table, &ClassObjectIntf::sIntrospectiveMethods);
    EXPECT_EQ(records[0].propertyId, 3u);
}

// --- the configuration record ---

TEST(FactoryRecord, CreateFactoryHandsTheFactoryInTheModelHandlesDeviant)
{
    World w;
    auto const createFactory = Veltrane_metamodel_vlcomponent_getConfiguration().createFactory;
    // Taken before a factory exists. The count must be the same while one is alive, so a factory
    // does not keep its model alive through a reference count.
    int const modelCount = w.model->numRef();
    for (Deviant const d : {w.root, w.child}) {
        Q5X::FactoryObject const factory = createFactory(Model(w.model.get(), d));
        ASSERT_TRUE(factory.get());
        EXPECT_EQ(factory.getDeviant(), d);
        EXPECT_EQ(w.model->numRef(), modelCount);
        // The exact count is checked for the root alone, where it is the returned handle's; in a
        // child, the child's state holds a count as well.
        if (d == w.root) {
            EXPECT_EQ(factory->numRef(), 1);
        }
        // Creating by class name shows that the returned factory is usable in that deviant, and
        // the new object, unlike the factory itself, must be listed in the model there.
        ClassObject const made = classObjectOf(factory->createFromString(d, String("Runnable")));
        ASSERT_TRUE(made.get());
        EXPECT_EQ(made->getModelQ5X(d).get(), w.model.get());
        EXPECT_TRUE(w.listed(made, d));
    }
}

} // namespace factory_identity_test
