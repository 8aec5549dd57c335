// Destroying operations and parameters: what they contain goes first, in
// the order of their properties; the client dependencies let go of them; a
// child that another container holds stays; and a destroyed model frees
// them all.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace operation_parameter_destroy_test {

using namespace sampletimetest;
using testsupport::raisedText;
using Q5X::ClassObject;
namespace fnd = Veltrane::metamodel::foundation;
using vlc::Operation;
using vlc::Parameter;

// An object of one class with one contained object of each of its
// containments, in the order the walkers take them (stereotypes last).
struct Scene {
    ClassObject object;
    std::vector<ClassObject> children;
    Q5X::StereotypeObject stereotype;
};

Scene operationScene(World& w)
{
    Operation const op = Operation::create(w.model, "", "", "op");
    fnd::Parameter const first = fnd::Parameter::create(w.model);
    fnd::Parameter const second = fnd::Parameter::create(w.model);
    fnd::ElementImport const import = fnd::ElementImport::create(w.model);
    fnd::NamespaceImport const nsImport = fnd::NamespaceImport::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    op->getOwnedParameters(w.root).append(first);
    op->getOwnedParameters(w.root).append(second);
    op->getElementImports(w.root).append(import);
    op->getNamespaceImports(w.root).append(nsImport);
    op->getOwnedComments(w.root).append(comment);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, w.root);
    op->getAppliedStereotypeInstances(w.root).append(stereotype);
    return {vlc::toClassObject(op),
            {ClassObject(first), ClassObject(second), ClassObject(import), ClassObject(nsImport), ClassObject(comment)},
            stereotype};
}

Scene parameterScene(World& w)
{
    Parameter const p = Parameter::create(w.model, "qid", fnd::ValueType::create(w.model), "p");
    fnd::ValueSpecification const value = fnd::ValueSpecification::create(w.model);
    fnd::Type const owned = fnd::Type::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    p->setDefaultValue(w.root, value);
    p->setOwnedType(w.root, owned);
    p->getOwnedComments(w.root).append(comment);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, w.root);
    p->getAppliedStereotypeInstances(w.root).append(stereotype);
    return {vlc::toClassObject(p), {ClassObject(value), ClassObject(owned), ClassObject(comment)}, stereotype};
}

struct ClassCase {
    char const* name;
    Scene (*make)(World&);
};
ClassCase const kClasses[] = {{"Operation", operationScene}, {"Parameter", parameterScene}};

// The leaves' walker calls of one kind while f runs.
template <class F>
std::vector<standin::LeafWalk> walksOf(standin::LeafWalker kind, F&& f)
{
    standin::leafWalkLog().clear();
    standin::referenceLog().clear();
    standin::callLogEnabled() = true;
    f();
    standin::callLogEnabled() = false;
    std::vector<standin::LeafWalk> walks;
    for (standin::LeafWalk const& walk : standin::leafWalkLog())
        if (walk.walker == kind)
            walks.push_back(walk);
    return walks;
}

TEST(OperationParameterDestroy, ContainedObjectsGoInTheirPropertiesOrder)
{
    for (ClassCase const& c : kClasses) {
        SCOPED_TRACE(c.name);
        World w;
        Scene const s = c.make(w);
        auto const unlinks = walksOf(standin::LeafWalker::Unlink, [&] { s.object->internal_unlinkReferences(w.root); });
        ASSERT_EQ(unlinks.size(), s.children.size());
        for (std::size_t i = 0; i < unlinks.size(); ++i)
            EXPECT_EQ(unlinks[i].leaf, s.children[i].get()) << i;

        auto const destroys =
            walksOf(standin::LeafWalker::DestroyContainment, [&] { s.object->internal_destroyContainment(w.root, true); });
        ASSERT_EQ(destroys.size(), s.children.size());
        for (std::size_t i = 0; i < destroys.size(); ++i) {
            EXPECT_EQ(destroys[i].leaf, s.children[i].get()) << i;
            EXPECT_FALSE(destroys[i].removeFromContainer);
        }
        EXPECT_FALSE(s.object->deviant_isValid(w.root));
        for (ClassObject const& child : s.children)
            EXPECT_FALSE(child.isValid());
        EXPECT_FALSE(s.stereotype.isValid());
        EXPECT_FALSE(w.listed(s.object, w.root));
    }
}

// A child whose teardown raises the runtime's exception does not stop the
// next one; any other exception passes.
TEST(OperationParameterDestroy, AFailingChildStopsOnlyItselfUnlessItIsNoRuntimeFailure)
{
    for (ClassCase const& c : kClasses) {
        for (standin::WalkerFailure failure : {standin::WalkerFailure::Exception, standin::WalkerFailure::RuntimeError}) {
            SCOPED_TRACE(std::string(c.name) +
                         (failure == standin::WalkerFailure::Exception ? " Q5X::Exception" : " runtime_error"));
            World w;
            Scene const s = c.make(w);
            standin::setLeafWalkerFailure(s.children.front(), standin::LeafWalker::DestroyContainment, failure);
            if (failure == standin::WalkerFailure::RuntimeError) {
                EXPECT_THROW(s.object->destroy(w.root), std::runtime_error);
            } else {
                s.object->destroy(w.root);
                EXPECT_FALSE(s.object->deviant_isValid(w.root));
                EXPECT_TRUE(s.children.front().isValid()) << "the failed one stays as far as it got";
                for (std::size_t i = 1; i < s.children.size(); ++i)
                    EXPECT_FALSE(s.children[i].isValid()) << i;
            }
            standin::setLeafWalkerFailure(s.children.front(), standin::LeafWalker::DestroyContainment,
                                          standin::WalkerFailure::None);
        }
    }
}

// The last unlink step: each dependency lists the object no more, one record
// of the named element's client dependencies is dropped per dependency, and
// the object's own list is empty.
TEST(OperationParameterDestroy, ClientDependenciesLetGo)
{
    for (ClassCase const& c : kClasses) {
        SCOPED_TRACE(c.name);
        World w;
        Scene const s = c.make(w);
        fnd::NamedElement const client = vlc::castToNamedElement(s.object);
        fnd::Dependency const first = fnd::Dependency::create(w.model);
        fnd::Dependency const second = fnd::Dependency::create(w.model);
        for (fnd::Dependency const& dep : {first, second}) {
            client->getClientDependencies(w.root).append(dep);
            dep->getClients(w.root).append(client);
        }
        walksOf(standin::LeafWalker::Unlink, [&] { s.object->internal_unlinkReferences(w.root); });
        int dependencyRecords = 0;
        for (standin::ReferenceRecord const& r : standin::referenceLog())
            if (r.table == &fnd::NSInterface::NamedElementIntf::sIntrospectiveMethods && r.propertyId == 3u) {
                EXPECT_EQ(r.op, "remove");
                ++dependencyRecords;
            }
        EXPECT_EQ(dependencyRecords, 2);
        EXPECT_FALSE(first->getClients(w.root).contains(client));
        EXPECT_FALSE(second->getClients(w.root).contains(client));
        EXPECT_TRUE(client->getClientDependencies(w.root).empty());
    }
}

// Unlinking without links still takes the write state; destroying in the
// child leaves the root's state as it was; a child's teardown leaves its
// container's lists alone.
TEST(OperationParameterDestroy, WalkersActInTheirDeviantOnly)
{
    for (ClassCase const& c : kClasses) {
        SCOPED_TRACE(c.name);
        World w;
        Scene const s = c.make(w);
        ObjectIntf* const rootState = World::stateIn(s.object, w.root);
        s.object->internal_unlinkReferences(w.child);
        EXPECT_TRUE(World::ownsState(s.object, w.child));
        s.object->destroy(w.child);
        EXPECT_FALSE(s.object->deviant_isValid(w.child));
        EXPECT_EQ(World::stateIn(s.object, w.root), rootState);
        EXPECT_TRUE(s.object->deviant_isValid(w.root));
        EXPECT_EQ(s.object->getContaineeQ5Xs(w.root).size(), static_cast<int>(s.children.size()) + 1);
    }
}

// Only the object destroy was called on leaves its container and drops the
// record of that link; one torn down as a child clears its container only.
TEST(OperationParameterDestroy, OnlyTheDestroyedObjectLeavesItsContainer)
{
    for (ClassCase const& c : kClasses) {
        for (bool removeFromContainer : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (removeFromContainer ? " destroyed" : " torn down as a child"));
            World w;
            Scene const s = c.make(w);
            fnd::Comment const container = fnd::Comment::create(w.model);
            s.object->setContainerQ5X(w.root, ClassObject(container.get(), w.root));
            walksOf(standin::LeafWalker::DestroyContainment, [&] {
                if (removeFromContainer)
                    s.object->destroy(w.root);
                else
                    s.object->internal_destroyContainment(w.root, false);
            });
            int containerRecords = 0;
            for (standin::ReferenceRecord const& r : standin::referenceLog())
                if (r.table == &Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods && r.propertyId == 3u)
                    ++containerRecords;
            EXPECT_EQ(containerRecords, removeFromContainer ? 1 : 0);
            EXPECT_FALSE(s.object->deviant_isValid(w.root));
        }
    }
}

TEST(OperationParameterDestroy, AnObjectWithoutModelLetsTheNullReferenceEscape)
{
    for (ClassCase const& c : kClasses) {
        SCOPED_TRACE(c.name);
        World w;
        Scene const s = c.make(w);
        s.object->setModelQ5X(w.root, Q5X::Model());
        EXPECT_NE(raisedText([&] { s.object->destroy(w.root); }).find(testsupport::kNullRef), std::string::npos);
    }
}

// A child another container adopted is only let go of: the setters and the
// association views adopt without taking it from its old owner.
TEST(OperationParameterDestroy, AChildAnotherContainerHoldsStays)
{
    World w;
    Parameter const p1 = Parameter::create(w.model);
    Parameter const p2 = Parameter::create(w.model);
    fnd::ValueSpecification const v = fnd::ValueSpecification::create(w.model);
    p1->setDefaultValue(w.root, v);
    p2->setDefaultValue(w.root, v);
    EXPECT_TRUE(p1->hasDefaultValue(w.root)) << "nothing transfers it";
    auto const walks = walksOf(standin::LeafWalker::Unlink, [&] { p1->destroy(w.root); });
    EXPECT_TRUE(walks.empty()) << "nor is it unlinked";
    EXPECT_TRUE(v.isValid());
    EXPECT_TRUE(p2->hasDefaultValue(w.root));
    EXPECT_EQ(p2->getDefaultValue(w.root).get(), v.get());
    EXPECT_EQ(fnd::Element(v)->getOwner(w.root).get(), vlc::castToElement(p2).get());

    Operation const op1 = Operation::create(w.model);
    Operation const op2 = Operation::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    op1->getOwnedComments(w.root).append(comment);
    op2->getOwnedComments(w.root).append(comment);
    op1->destroy(w.root);
    EXPECT_TRUE(comment.isValid());
    EXPECT_TRUE(op2->getOwnedComments(w.root).contains(comment));
}

// Unlinking a parameter drops its Type's record only: the value type lives
// on, and the stored Type stays until the state goes.
TEST(OperationParameterDestroy, TheTypeLosesItsRecordOnly)
{
    World w;
    fnd::ValueType const vt = fnd::ValueType::create(w.model);
    Parameter const p = Parameter::create(w.model, "q", vt, "p");
    walksOf(standin::LeafWalker::Unlink, [&] { p->internal_unlinkReferences(w.root); });
    ASSERT_EQ(standin::referenceLog().size(), 1u);
    EXPECT_EQ(standin::referenceLog()[0].op, "remove");
    EXPECT_EQ(standin::referenceLog()[0].table, &vlc::NSInterface::VLDataAttributeIntf::sIntrospectiveMethods);
    EXPECT_EQ(standin::referenceLog()[0].propertyId, 2u);
    EXPECT_EQ(p->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root).get(), vt.get());
    p->destroy(w.root);
    EXPECT_TRUE(vt.isValid());
}

// A destroyed model frees every operation, parameter and contained object
// once the last handles go (the leak checker sees the rest).
TEST(OperationParameterDestroy, ADestroyedModelFreesEverything)
{
    int const leavesBefore = standin::liveFoundationLeaves();
    {
        World w(true);
        for (ClassCase const& c : kClasses)
            c.make(w);
        Parameter const p = Parameter::create(w.model, "q", fnd::ValueType::create(w.model), "p");
        p->setDefaultValue(w.child, fnd::ValueSpecification::create(w.model));
        w.model->destroyModel();
    }
    EXPECT_EQ(standin::liveFoundationLeaves(), leavesBefore);
}

} // namespace operation_parameter_destroy_test
