// Destroying applications: the contained models, clocks and stored
// elements go in d, the tasks stay (only their records go), the domain and
// the dependencies let go, a failing child stops nothing, and a whole view
// destroyed in a child and undone reads as before, property by property.
#include <gtest/gtest.h>

#include "ComponentView.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace application_destroy_test {

using namespace applicationtest;

// The tests destroy an application and then read validity, lists, back-references and reference
// records, deviant by deviant, to see what went with it. Destruction is taken as a whole, inside a
// transaction where it is to be undone, and also as its two steps, unlinking first and destroying
// the containment second. What the application contains must go, while what it merely refers to
// must survive with the link dropped. Changes in a child deviant must not reach the root.
TEST(ApplicationDestroy, ItsContentsGoInTheDeviantAndItLeavesModelAndContainer)
{
    for (testsupport::Place const& place : testsupport::kPlaces) {
        SCOPED_TRACE(place.name);
        World w(true);
        Deviant const d = place.child ? w.child : w.root;
        ApplicationScene s(w.model);
        VModel const second = VModel::create(w.model);
        s.app->getModels(w.root).append(second);
        Namespace const ns = Namespace::create(w.model, "global");
        s.app->setGlobalNamespace(w.root, ns);
        Application const holder = Application::create(w.model);
        World::stateAs(holder, w.root)->getPackagedElements(w.root).append(Q5X::convertHandle<fnd::PackageableElement>(s.app));
        s.app->setContainerQ5X(w.root, Q5X::convertHandle<ClassObject>(holder));
        // Without this check, the count of 0 after the destruction would also pass if the holder
        // had never listed the application.
        ASSERT_EQ(countOf(holder->getContaineeQ5Xs(w.root), s.app), 1u);
        {
            Q5X::Transaction t(d);
            s.app->destroy(d);
            t.commit();
        }
        EXPECT_FALSE(s.app->deviant_isValid(d));
        for (ClassObject const& gone : {Q5X::convertHandle<ClassObject>(s.component), Q5X::convertHandle<ClassObject>(second),
                                        Q5X::convertHandle<ClassObject>(s.clock), Q5X::convertHandle<ClassObject>(s.stored),
                                        Q5X::convertHandle<ClassObject>(ns)})
            EXPECT_FALSE(gone->deviant_isValid(d));
        EXPECT_FALSE(w.listed(s.app, d));
        EXPECT_EQ(countOf(holder->getContaineeQ5Xs(d), s.app), 0u);
        if (place.child) {
            EXPECT_TRUE(s.app->deviant_isValid(w.root)) << "the root is left as it was";
            // Five in the root: the stored element, the two models, the namespace and the clock.
            EXPECT_EQ(objectsOf(s.app->getPackagedElements(w.root)).size(), 5u);
            Q5X::Transaction::undo(d);
            EXPECT_EQ(objectsOf(s.app->getModels(d)), (Objects{objectOf(s.component), objectOf(second)}));
        }
        // In the child place the undo has brought the application back, so this call destroys it
        // anew there; in the root place it is already gone.
        s.app->destroy(d); // again: nothing happens
    }
}

TEST(ApplicationDestroy, UnlinkingEmptiesDomainAndDependenciesAndLeavesTheLists)
{
    World w;
    Deviant const d = w.root;
    ApplicationScene s(w.model);
    fnd::Domain const domain = fnd::Domain::create(w.model);
    s.app->setDomain(d, domain);
    fnd::Dependency const dependency = fnd::Dependency::create(w.model);
    fnd::NamedElement const client = Q5X::convertHandle<fnd::NamedElement>(s.app);
    s.app->getClientDependencies(d).append(dependency);
    dependency->getClients(d).append(client);
    // The task is only appended to the application's task list and put in no clock here, so the
    // application refers to it without containing it.
    Task const task = Task::create(w.model, 3, "referred");
    s.app->getTasks(d).append(task);

    // Only the first step runs here, so the checks that follow show what unlinking does before any
    // contained object is destroyed.
    auto const records = recordsOf([&] { s.app->internal_unlinkReferences(d); });
    EXPECT_FALSE(s.app->hasDomain(d));
    EXPECT_EQ(countOf(domain->getDomainRoots(d), Q5X::convertHandle<fnd::DomainRoot>(s.app)), 0u);
    EXPECT_TRUE(s.app->getClientDependencies(d).empty());
    EXPECT_EQ(countOf(dependency->getClients(d), client), 0u);
    EXPECT_EQ(objectsOf(s.app->getTasks(d)), (Objects{objectOf(task)}));
    EXPECT_EQ(objectsOf(s.app->getPackagedElements(d)).size(), 3u) << "the containments stay filled";
    // The table has to match as well as the id, because ids repeat between classes: 1 is the
    // domain root's property here and the models in Application's own rows.
    auto dropped = [&](Q5X::IntrospectiveMethods const* table, unsigned id) {
        return std::count_if(records.begin(), records.end(), [&](auto const& r) {
            return r.op == "remove" && r.table == table && r.propertyId == id;
        });
    };
    EXPECT_EQ(dropped(&ApplicationIntf::sIntrospectiveMethods, ApplicationIntf::kTaskId), 1);
    EXPECT_EQ(dropped(&fnd::NSInterface::DomainRootIntf::sIntrospectiveMethods, 1), 1);

    s.app->internal_destroyContainment(d, true);
    EXPECT_TRUE(task.isValid()) << "a referred task belongs to its clock";
    EXPECT_TRUE(domain.isValid());
}

TEST(ApplicationDestroy, AChildThatRaisesStopsNeitherItsSiblingsNorTheApplication)
{
    World w;
    Deviant const d = w.root;
    ApplicationScene s(w.model);
    fnd::ElementImport const failing = fnd::ElementImport::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    s.app->getElementImports(d).append(failing);
    s.app->getOwnedComments(d).append(comment);
    // The import raises from its own containment walker. The destroy call below is unguarded, so
    // an exception that got out of it would fail the test.
    standin::setLeafWalkerFailure(Q5X::convertHandle<ClassObject>(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::Exception);
    s.app->destroy(d);
    EXPECT_FALSE(s.app->deviant_isValid(d));
    EXPECT_TRUE(failing->deviant_isValid(d)) << "left as far as it got";
    EXPECT_FALSE(comment->deviant_isValid(d));
    EXPECT_FALSE(s.clock->deviant_isValid(d));
}

TEST(ApplicationDestroy, AWholeViewDestroyedInAChildAndUndoneReadsAsBefore)
{
    World w(true);
    ComponentView const view(w.model);
    // The objects are collected once, from the root and before the destruction, so all later
    // pictures cover the same set, including objects that are gone in the child.
    std::vector<ClassObject> const objects = objectsIn(w.model, w.root);
    auto const before = pictureIn(objects, w.child);
    ASSERT_GT(objects.size(), 30u);
    ASSERT_NE(before.at(Q5X::convertPointer<ClassObjectIntf>(view.app.get())).find("Model=0x"), std::string::npos);
    {
        Q5X::Transaction t(w.child);
        view.app->destroy(w.child);
        t.commit();
    }
    // The child had no changes of its own when its picture was taken, so that picture also serves
    // as the expected one for the root.
    EXPECT_EQ(pictureIn(objects, w.root), before) << "the root sees everything as it was";
    // The pictures must differ here, or the equality after the undo would prove nothing.
    EXPECT_NE(pictureIn(objects, w.child), before);
    EXPECT_FALSE(view.app->deviant_isValid(w.child));
    EXPECT_FALSE(view.clock->deviant_isValid(w.child));
    EXPECT_TRUE(view.domain->deviant_isValid(w.child));
    EXPECT_TRUE(view.domain->getDomainRoots(w.child).empty());
    EXPECT_FALSE(view.globals->deviant_isValid(w.child));
    Q5X::Transaction::undo(w.child);
    auto const after = pictureIn(objects, w.child);
    // Comparing object by object makes a failure name the object that was not restored.
    for (ClassObject const& o : objects)
        EXPECT_EQ(after.at(o.get()), before.at(o.get())) << o->getVexoName(false);
}

} // namespace application_destroy_test
