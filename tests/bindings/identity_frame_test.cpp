// The shared identity frame on a test-only named element: the order of the
// walker steps with a class's own hooks, each step guarded on its own, and
// the client-dependency step that ends every named element's unlinking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"
#include "kernel/identity/CreateObject.h"
#include "kernel/identity/IdentityObject.h"

namespace identity_frame_test {

namespace fd = Veltrane::metamodel::foundation;
namespace fi = Veltrane::metamodel::foundation::NSInterface;
using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;

// Declared ahead because the state names it as its Identity, while the identity class in turn
// takes the state as a template argument.
class NamedThingImpl;

inline constexpr Q5X::StateSite kThingSite{"tests/NamedThingState", 1, 2, 3, 4, 5, 6};

class NamedThingState final
    : public Q5X::StateBase<Q5X::ElementLevel<Q5X::NamedElementLevel<fi::TypeIntf>>, kThingSite> {
public:
    using Interface = fi::TypeIntf;
    using Identity = NamedThingImpl;

    void internal_deviationAssign(Deviant d, Q5X::NSInterface::ObjectIntf* source, Deviant sourceDeviant) override
    {
        // One description of the two sides, made by copySides, feeds all three copy steps, so they
        // agree on source, target and deviants.
        auto const copy = Q5X::copySides<NamedThingState>(static_cast<fi::TypeIntf*>(this), d, source, sourceDeviant,
                                                          kThingSite);
        // The steps go from the named element's level to the runtime's, one call per level;
        // leaving one out would leave that level's fields uncopied.
        Q5X::copyNamedElementSteps(copy);
        Q5X::copyElementSteps(copy);
        Q5X::copyRuntimeSteps(copy);
    }
};

// Its own steps log their turn; its one "containment" is a comment held
// aside, and its reference step can be made to fail.
class NamedThingImpl final : public Q5X::IdentityObject<NamedThingImpl, NamedThingState> {
public:
    static constexpr char const* kClassName = "NamedThingImpl";
    static constexpr char const* kValueName = "tests.NamedThing";
    static constexpr char const* kImmutableValueName = "tests.ImmutableNamedThing";
    static constexpr Q5X::IdentitySite kIdentitySite{"tests/NamedThingImpl", 7};
    static Q5X::ImmutableClass metaClass() { return {}; }

    using IdentityObject::getReadDeviantI;
    using IdentityObject::getWriteDeviantI;
    Q5X_STATE_PAIR(fi::ElementIntf)
    Q5X_STATE_PAIR(fi::NamedElementIntf)
    Q5X_STATE_PAIR(fi::PackageableElementIntf)
    Q5X_STATE_PAIR(fi::TypeIntf)

    void unlinkContainedSteps(Deviant, NamedThingState*) { steps.push_back("contained"); }
    void unlinkReferenceSteps(Deviant, NamedThingState*)
    {
        // The turn is logged before the raise, so steps shows "references" even when the step
        // fails. attempt takes in the exception, and the caller goes on to the client
        // dependencies.
        Q5X::attempt([&] {
            steps.push_back("references");
            if (failReferences)
                Q5X::raiseAt("tests/NamedThingImpl", 60, "reference step failed");
        });
    }
    void collectContainedSteps(Deviant, std::vector<ClassObject>& children)
    {
        // Logged whether or not a comment is held, so the list shows that the collection ran. An
        // empty held adds nothing, and children gets no null entry.
        steps.push_back("collect");
        if (held.get())
            children.emplace_back(held);
    }

    std::vector<std::string> steps;
    bool failReferences = false;
    fd::Comment held;
};

// The members initialize in this order: d and thing are made from model, and impl refers to the
// object that thing holds. The static_cast holds because createObject was asked for a
// NamedThingImpl.
class IdentityFrame : public ::testing::Test {
public:
    Model model = standin::createModel(false);
    Deviant d = model.getDeviant();
    fd::Type thing = Q5X::createObject<NamedThingImpl, fd::Type>(model);
    NamedThingImpl& impl = *static_cast<NamedThingImpl*>(thing.get());
};

// The client dependencies drop this element from their clients and their
// records go, even after a failed comment and a failed reference step.
TEST_F(IdentityFrame, UnlinkingEndsWithTheClientDependencies)
{
    // The link is entered at both ends, the dependency in thing's list and thing among the
    // dependency's clients, so the test can see both ends go.
    fd::Dependency const dependency = fd::Dependency::create(model);
    fd::NamedElement const asClient(thing);
    thing->getClientDependencies(d).append(dependency);
    dependency->getClients(d).append(asClient);
    fd::Comment const comment = fd::Comment::create(model);
    thing->getOwnedComments(d).append(comment);
    // Makes unlinking this comment raise, so together with failReferences the run meets two
    // failures before its last step. The end of the test clears the setting.
    standin::setLeafWalkerFailure(ClassObject(comment), standin::LeafWalker::Unlink,
                                  standin::WalkerFailure::Exception);
    impl.failReferences = true;

    // The log is emptied after the setup and switched on just around the call, so its last record
    // belongs to the unlinking and not to the appends above or the lookups below.
    standin::referenceLog().clear();
    standin::callLogEnabled() = true;
    thing->internal_unlinkReferences(d);
    standin::callLogEnabled() = false;

    // "collect" is absent: unlinking alone does not gather children, which destroy does in the
    // next test.
    EXPECT_EQ(impl.steps, (std::vector<std::string>{"contained", "references"}));
    EXPECT_FALSE(dependency->getClients(d).contains(asClient));
    EXPECT_EQ(thing->getClientDependencies(d).size(), 0);
    std::vector<standin::ReferenceRecord> const& records = standin::referenceLog();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().op, "remove");
    EXPECT_EQ(records.back().target, dependency.getDeviant());
    EXPECT_EQ(records.back().table, &fi::NamedElementIntf::sIntrospectiveMethods);
    EXPECT_EQ(records.back().propertyId, fi::NamedElementIntf::kClientDependencyId);
    EXPECT_TRUE(thing.isValid()) << "unlinking destroys nothing";
    standin::setLeafWalkerFailure(ClassObject(comment), standin::LeafWalker::Unlink, standin::WalkerFailure::None);
}

// A class's own containments are destroyed first, then the comments; each
// child with removeFromContainer false, so the object detaches only itself.
TEST_F(IdentityFrame, DestroysTheClassesOwnChildrenFirst)
{
    fd::Comment const comment = fd::Comment::create(model);
    thing->getOwnedComments(d).append(comment);
    // This comment is reached through collectContainedSteps, since it is not among the owned
    // comments; the local handle keeps it at hand for the checks.
    impl.held = fd::Comment::create(model);
    fd::Comment const held = impl.held;

    // destroy unlinks first and collects afterwards, so "collect" comes last in steps.
    thing->destroy(d);
    EXPECT_EQ(impl.steps, (std::vector<std::string>{"contained", "references", "collect"}));
    for (ClassObject const& object : {ClassObject(thing), ClassObject(comment), ClassObject(held)}) {
        EXPECT_FALSE(object.isValid()) << object->getVexoName(false);
        EXPECT_FALSE(model->getObjects(d).contains(object)) << object->getVexoName(false);
    }
    impl.held = fd::Comment();
}

// A class that overrides setModelQ5X gets its model through that override
// at its creation; one that keeps the runtime's body gets it in the state of
// the creating deviant. Both answer the model there.
class ModelStepThingImpl;

class ModelStepThingState final
    : public Q5X::StateBase<Q5X::ElementLevel<Q5X::NamedElementLevel<fi::TypeIntf>>, kThingSite> {
public:
    using Interface = fi::TypeIntf;
    using Identity = ModelStepThingImpl;
};

class ModelStepThingImpl final : public Q5X::IdentityObject<ModelStepThingImpl, ModelStepThingState> {
public:
    static constexpr char const* kClassName = "ModelStepThingImpl";
    static constexpr char const* kValueName = "tests.ModelStepThing";
    static constexpr char const* kImmutableValueName = "tests.ImmutableModelStepThing";
    static constexpr Q5X::IdentitySite kIdentitySite{"tests/ModelStepThingImpl", 8};
    static Q5X::ImmutableClass metaClass() { return {}; }

    using IdentityObject::getReadDeviantI;
    using IdentityObject::getWriteDeviantI;
    Q5X_STATE_PAIR(fi::ElementIntf)
    Q5X_STATE_PAIR(fi::NamedElementIntf)
    Q5X_STATE_PAIR(fi::PackageableElementIntf)
    Q5X_STATE_PAIR(fi::TypeIntf)

    void setModelQ5X(Deviant d, Model const& model) override
    {
        // Records the deviant first, then leaves the real setting to the base; without that call
        // getModelQ5X would have no model to answer.
        modelSets.push_back(d);
        IdentityObject::setModelQ5X(d, model);
    }

    std::vector<Deviant> modelSets;
};

TEST_F(IdentityFrame, ACreationSetsTheModelThroughTheClassesOwnSetterWhereItHasOne)
{
    Deviant const child = model->createDeviant(false);
    for (Deviant const in : {d, child}) {
        // Pairs the same model with the deviant under test, so createObject works in that deviant
        // and not just in the model's own.
        Model const asked(model.get(), in);
        fd::Type const plain = Q5X::createObject<NamedThingImpl, fd::Type>(asked);
        EXPECT_EQ(plain->getModelQ5X(in).get(), model.get());
        fd::Type const own = Q5X::createObject<ModelStepThingImpl, fd::Type>(asked);
        // A list with one entry proves that creation called the override once, and with the
        // creating deviant.
        EXPECT_EQ(static_cast<ModelStepThingImpl*>(own.get())->modelSets, std::vector<Deviant>{in});
        EXPECT_EQ(own->getModelQ5X(in).get(), model.get());
    }
    // The handles to the objects made in child go at the end of each pass, before the deviant
    // itself is removed.
    model->removeDeviant(child);
}

} // namespace identity_frame_test
