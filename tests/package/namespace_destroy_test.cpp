// Destroying namespaces: the contents go in the order of the lists, each
// told to stay with its container; a failing child stops only itself; the
// namespace leaves its container only when it is the one destroyed; a child
// deviant's destroy is undone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NamespaceWorld.h"
#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace namespace_destroy_test {

using namespace namespacetest;

// A namespace with two types, a parameter and a data store; the parameter
// and the data store each own a comment, so that the order in which the
// namespace tears them down shows in the leaves' walker log.
struct Contents {
    explicit Contents(World& w) : model(w.model)
    {
        Deviant const d = w.root;
        ns->getTypes(d).append(first);
        ns->getTypes(d).append(second);
        ns->getParameters(d).append(parameter);
        ns->getDataStores(d).append(store);
        parameter->getOwnedComments(d).append(parameterComment);
        store->getOwnedComments(d).append(storeComment);
    }
    Model model;
    Namespace ns = Namespace::create(model, "global");
    fnd::ValueType first = fnd::ValueType::create(model);
    fnd::ValueType second = fnd::ValueType::create(model);
    Parameter parameter = Parameter::create(model);
    DataStore store = DataStore::create(model);
    fnd::Comment parameterComment = fnd::Comment::create(model);
    fnd::Comment storeComment = fnd::Comment::create(model);

    // The leaves the walk reaches, in the order of the namespace's lists.
    Objects leaves() const
    {
        return {objectOf(first), objectOf(second), objectOf(parameterComment), objectOf(storeComment)};
    }
    std::vector<ClassObject> children() const
    {
        return {ClassObject(first), vlc::toClassObject(parameter), vlc::toClassObject(store), ClassObject(second)};
    }
};

// The leaves' walker calls of one kind, and the container records, while f runs.
struct Walk {
    Objects leaves;
    std::vector<bool> removeFromContainer;
    int containerRecords = 0;
};
template <class F>
Walk walkOf(standin::LeafWalker kind, F&& f)
{
    standin::leafWalkLog().clear();
    auto const records = recordsOf(f);
    Walk walk;
    for (standin::LeafWalk const& w : standin::leafWalkLog()) {
        if (w.walker != kind)
            continue;
        walk.leaves.push_back(w.leaf);
        walk.removeFromContainer.push_back(w.removeFromContainer);
    }
    for (standin::ReferenceRecord const& r : records)
        if (r.op == "remove" && r.table == &ClassObjectIntf::sIntrospectiveMethods && r.propertyId == 3u)
            ++walk.containerRecords;
    return walk;
}

TEST(NamespaceDestroy, ContentsGoInTheOrderOfTheListsEachToldToStay)
{
    World w;
    Contents const c(w);
    Walk const unlinks = walkOf(standin::LeafWalker::Unlink, [&] { c.ns->internal_unlinkReferences(w.root); });
    EXPECT_EQ(unlinks.leaves, c.leaves());
    Walk const destroys = walkOf(standin::LeafWalker::DestroyContainment, [&] { c.ns->destroy(w.root); });
    EXPECT_EQ(destroys.leaves, c.leaves());
    EXPECT_EQ(destroys.removeFromContainer, std::vector<bool>(4, false));
    // No child left a container of its own accord: each was told false.
    EXPECT_EQ(destroys.containerRecords, 0);
    EXPECT_FALSE(c.ns.isValid());
    for (ClassObject const& child : c.children())
        EXPECT_FALSE(child.isValid());
    EXPECT_FALSE(w.listed(c.ns, w.root));
    c.ns->destroy(w.root); // a second destroy does nothing
}

TEST(NamespaceDestroy, AFailingChildStopsOnlyItselfUnlessItIsNoRuntimeFailure)
{
    for (standin::WalkerFailure failure : {standin::WalkerFailure::Exception, standin::WalkerFailure::RuntimeError}) {
        SCOPED_TRACE(failure == standin::WalkerFailure::Exception ? "Q5X::Exception" : "runtime_error");
        World w;
        Contents const c(w);
        standin::setLeafWalkerFailure(ClassObject(c.first), standin::LeafWalker::DestroyContainment, failure);
        if (failure == standin::WalkerFailure::RuntimeError) {
            EXPECT_THROW(c.ns->destroy(w.root), std::runtime_error);
        } else {
            c.ns->destroy(w.root);
            EXPECT_FALSE(c.ns->deviant_isValid(w.root));
            EXPECT_TRUE(c.first.isValid()) << "the failed one stays as far as it got";
            EXPECT_FALSE(c.second.isValid());
            EXPECT_FALSE(c.parameter.isValid());
            EXPECT_FALSE(c.store.isValid());
        }
        standin::setLeafWalkerFailure(ClassObject(c.first), standin::LeafWalker::DestroyContainment,
                                      standin::WalkerFailure::None);
    }
}

// A namespace among another's packaged elements: destroyed itself it leaves
// the other's lists and drops the record of the link; torn down as a child
// it only clears its container field.
TEST(NamespaceDestroy, OnlyTheDestroyedNamespaceLeavesItsContainer)
{
    for (bool removeFromContainer : {true, false}) {
        SCOPED_TRACE(removeFromContainer ? "destroyed" : "torn down as a child");
        World w;
        Namespace const outer = Namespace::create(w.model, "outer");
        Contents const c(w);
        outer->getPackagedElements(w.root).append(Q5X::convertHandle<fnd::PackageableElement>(c.ns));
        ASSERT_EQ(ownerOf(c.ns, w.root), objectOf(outer));
        Walk const walk = walkOf(standin::LeafWalker::DestroyContainment, [&] {
            if (removeFromContainer)
                c.ns->destroy(w.root);
            else
                c.ns->internal_destroyContainment(w.root, false);
        });
        EXPECT_EQ(walk.containerRecords, removeFromContainer ? 1 : 0);
        EXPECT_FALSE(c.ns.isValid());
        EXPECT_EQ(countOf(outer->getPackagedElements(w.root), c.ns), removeFromContainer ? 0u : 1u);
        EXPECT_EQ(countOf(outer->getContaineeQ5Xs(w.root), c.ns), removeFromContainer ? 0u : 1u);
    }
}

// Destroying the outer namespace takes the inner one and its contents along.
TEST(NamespaceDestroy, ANestedNamespaceGoesWithItsContents)
{
    World w;
    Namespace const outer = Namespace::create(w.model, "outer");
    Contents const c(w);
    outer->getPackagedElements(w.root).append(Q5X::convertHandle<fnd::PackageableElement>(c.ns));
    Walk const walk = walkOf(standin::LeafWalker::DestroyContainment, [&] { outer->destroy(w.root); });
    EXPECT_EQ(walk.leaves, c.leaves());
    EXPECT_FALSE(outer.isValid());
    EXPECT_FALSE(c.ns.isValid());
    EXPECT_FALSE(w.listed(c.ns, w.root));
}

TEST(NamespaceDestroy, AChildDeviantsDestroyIsUndone)
{
    World w(true);
    Contents const c(w);
    {
        Q5X::Transaction t(w.child);
        c.ns->destroy(w.child);
        t.commit();
    }
    EXPECT_FALSE(c.ns->deviant_isValid(w.child));
    EXPECT_FALSE(c.parameter->deviant_isValid(w.child));
    EXPECT_FALSE(w.listed(c.ns, w.child));
    // The root sees everything as it was.
    EXPECT_TRUE(c.ns->deviant_isValid(w.root));
    EXPECT_EQ(objectsOf(c.ns->getTypes(w.root)), (Objects{objectOf(c.first), objectOf(c.second)}));
    EXPECT_EQ(ownerOf(c.store, w.root), objectOf(c.ns));
    Q5X::Transaction::undo(w.child);
    EXPECT_TRUE(c.ns->deviant_isValid(w.child));
    EXPECT_TRUE(w.listed(c.ns, w.child));
    EXPECT_EQ(objectsOf(c.ns->getOwnedMembers(w.child)),
              (Objects{objectOf(c.first), objectOf(c.second), objectOf(c.parameter), objectOf(c.store)}));
    EXPECT_EQ(ownerOf(c.parameter, w.child), objectOf(c.ns));
    EXPECT_EQ(c.ns->getName(w.child), "global");
}

// The model holds its members by their start address: a namespace whose
// last handle went has left it, and a destroyed model lets go of the rest.
TEST(NamespaceDestroy, TheModelKeepsNoFreedNamespace)
{
    World w(true);
    {
        Namespace const gone = Namespace::create(w.model, "gone");
        gone->getTypes(w.root).append(fnd::ValueType::create(w.model));
        gone->destroy(w.root);
    }
    Contents const c(w);
    c.ns->setName(w.child, "in the child");
    w.model->destroyModel(); // would reach the freed one (ASan)
    EXPECT_FALSE(c.ns->deviant_isValid(w.root));
    EXPECT_FALSE(c.ns->deviant_isValid(w.child));
    EXPECT_TRUE(c.ns->getRootDeviant().isNull());
    EXPECT_EQ(c.ns->numRef(), 1) << "only this test's handle is left";
}

TEST(NamespaceDestroy, AfterItsModelIsDestroyedNothingReachesTheModel)
{
    World w;
    Namespace const ns = Namespace::create(w.model, "gone");
    ns->deviant_markModelDestroyed();
    EXPECT_FALSE(ns->deviant_isValid(w.root));
    EXPECT_TRUE(ns->getRootDeviant().isNull());
    EXPECT_NE(testsupport::raisedText([&] { ns->getName(w.root); })
                  .find("object accessed after its model has been destroyed"),
              std::string::npos);
}

} // namespace namespace_destroy_test
