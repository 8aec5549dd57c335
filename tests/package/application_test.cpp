// Applications: the models and clocks as owned subsets of the packaged
// elements, the tasks, the unions (also through the second base), the state
// and its copy, the identity's answers and the create functions.
#include <gtest/gtest.h>

#include <string>

#include "ApplicationWorld.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentApplicationImpl.h"

namespace application_test {

using namespace applicationtest;
using testsupport::assertionText;
using testsupport::raisedText;
using vlc::NSImplementation::ApplicationDeviantImpl;
using vlc::NSImplementation::ApplicationImpl;

// The expected assertion texts in the identity test are built from this path and a line number. An
// edit that moves one of those assertions, or changes the path it reports, makes the test fail
// until the numbers here follow.
constexpr char const* kStateSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentApplicationDeviantImpl";
// Of the texts checked below, only the one for releasing an object whose count is 0 is reported
// under this path. The cases on the state object use kStateSource.
constexpr char const* kIdentitySource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentApplicationImpl";

// Joins path and line with a colon, so at(kIdentitySource, 499) ends in "ApplicationImpl:499". The
// result is the location that assertionText puts into the expected text.
std::string at(char const* source, int line) { return std::string(source) + ":" + std::to_string(line); }

// --- lists ---

TEST(ApplicationLists, TheAssociationFormsOwnTheTwinsDoNotAndBothShowTheSame)
{
    // Each place gets its own World, so nothing written for one place can show in the next.
    // place.child decides whether every list is written and read in the child or in the root
    // deviant.
    for (testsupport::Place const& place : testsupport::kPlaces) {
        SCOPED_TRACE(place.name);
        World w;
        Deviant const d = place.child ? w.child : w.root;
        Application const app = Application::create(w.model);
        // ownerOf answers a plain object pointer, so the application is reduced once to the same
        // form and ownership is compared by address.
        ClassObjectIntf const* const self = objectOf(app);
        VModel const owned = VModel::create(w.model), plain = VModel::create(w.model);
        Clock const clock = Clock::create(w.model), plainClock = Clock::create(w.model);
        // Each list receives one element through its association form and then one through its
        // twin. This order of appends is also the order the list checks below expect.
        app->getModels(d).append(owned);
        app->getModelsWithoutAssociation(d).append(plain);
        app->getClocks(d).append(clock);
        app->getClocksWithoutAssociation(d).append(plainClock);
        EXPECT_EQ(ownerOf(owned, d), self);
        EXPECT_EQ(ownerOf(clock, d), self);
        // Being listed and being owned are separate: plain and plainClock appear in the lists
        // below, yet they have no owner because they came in through the twins.
        EXPECT_EQ(ownerOf(plain, d), nullptr);
        EXPECT_EQ(ownerOf(plainClock, d), nullptr);
        EXPECT_EQ(objectsOf(app->getModels(d)), (Objects{objectOf(owned), objectOf(plain)}));
        EXPECT_EQ(objectsOf(app->getModelsWithoutAssociation(d)), objectsOf(app->getModels(d)));
        EXPECT_EQ(objectsOf(app->getClocksWithoutAssociation(d)), (Objects{objectOf(clock), objectOf(plainClock)}));
        EXPECT_EQ(objectsOf(app->getClocks(d)), objectsOf(app->getClocksWithoutAssociation(d)));
        // Removal through the association form lets the owner go.
        app->getModels(d).remove(owned);
        EXPECT_EQ(ownerOf(owned, d), nullptr);
        // Neither form writes the stored packaged elements (the union shows them).
        EXPECT_TRUE(World::stateAs(app, d)->getPackagedElements(d).empty());
        // Both handles are temporaries that live until the end of the whole expression, so
        // different addresses mean two view objects and not one address used twice.
        EXPECT_NE(app->getModels(d).get(), app->getModels(d).get()) << "each call is a new view";
    }
}

TEST(ApplicationLists, TasksArePlainReferencesInOneView)
{
    World w;
    Deviant const d = w.root;
    Application const app = Application::create(w.model);
    Clock const clock = Clock::create(w.model);
    Task const spawned = Task::create(w.model, 1, "spawned");
    // The clock becomes the owner of spawned before the application lists it. If listing a task
    // also took ownership, the container check below would find the application instead of the
    // clock.
    clock->getSpawnedTasks(d).append(spawned);
    Task const loose = Task::create(w.model, 2, "loose");
    // One append goes through each form inside the same recorded block, so records covers both
    // writes.
    auto const records = recordsOf([&] {
        app->getTasks(d).append(spawned);
        app->getTasksWithoutAssociation(d).append(loose);
    });
    EXPECT_EQ(objectsOf(app->getTasks(d)), (Objects{objectOf(spawned), objectOf(loose)}));
    EXPECT_EQ(objectsOf(app->getTasksWithoutAssociation(d)), objectsOf(app->getTasks(d)));
    EXPECT_EQ(objectOf(spawned->getContainerQ5X(d)), objectOf(clock)) << "a task keeps its clock";
    EXPECT_EQ(objectOf(loose->getContainerQ5X(d)), nullptr);
    // The two forms answer sequences of the same type name, which fits that neither of them takes
    // ownership of a task.
    EXPECT_EQ(app->getTasks(d)->generic_typeName(false, false),
              app->getTasksWithoutAssociation(d)->generic_typeName(false, false));
    // An empty record list passes. Otherwise only the first record is looked at, and it must name
    // kTaskId. The empty test has to come first, because front() on an empty sequence is
    // undefined.
    EXPECT_TRUE(records.empty() || records.front().propertyId == ApplicationIntf::kTaskId);
}

// --- unions ---

TEST(ApplicationUnions, EachUnionJoinsItsPartsInOrder)
{
    World w;
    // The scene's application already shows stored, component and clock. The test then adds one
    // object to each of four further lists, so that the wider unions have parts of their own.
    ApplicationScene s(w.model);
    Deviant const d = w.root;
    fnd::Comment const comment = fnd::Comment::create(w.model);
    fnd::ElementImport const elementImport = fnd::ElementImport::create(w.model);
    fnd::PackageImport const packageImport = fnd::PackageImport::create(w.model);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, d);
    s.app->getOwnedComments(d).append(comment);
    s.app->getElementImports(d).append(elementImport);
    s.app->getPackageImports(d).append(packageImport);
    s.app->getAppliedStereotypeInstances(d).append(stereotype);

    // The unions grow step by step, and the order counts. Packaged elements and owned members are
    // the same three objects. Owned elements put the comment, the element import and the package
    // import before them, which gives six. Containees put the stereotype in front of those six,
    // which gives seven.
    Objects const packaged{objectOf(s.stored), objectOf(s.component), objectOf(s.clock)};
    EXPECT_EQ(objectsOf(s.app->getPackagedElements(d)), packaged);
    EXPECT_EQ(objectsOf(s.app->getPackagedElementsWithoutAssociation(d)), packaged);
    EXPECT_EQ(objectsOf(s.app->getOwnedMembers(d)), packaged);
    EXPECT_EQ(objectsOf(s.app->getOwnedMembersWithoutAssociation(d)), packaged);
    Objects const owned{objectOf(comment), objectOf(elementImport), objectOf(packageImport), objectOf(s.stored),
                        objectOf(s.component), objectOf(s.clock)};
    EXPECT_EQ(objectsOf(s.app->getOwnedElements(d)), owned);
    EXPECT_EQ(objectsOf(s.app->getOwnedElementsWithoutAssociation(d)), owned);
    Objects containees{objectOf(stereotype)};
    containees.insert(containees.end(), owned.begin(), owned.end());
    EXPECT_EQ(objectsOf(s.app->getContaineeQ5Xs(d)), containees);
    EXPECT_EQ(objectsOf(s.app->getContaineeQ5XsWithoutAssociation(d)), containees);
    // A package keeps no namespace imports.
    EXPECT_TRUE(s.app->getNamespaceImports(d).empty());
}

TEST(ApplicationUnions, ANewApplicationAnswersEmptyUnions)
{
    World w;
    Application const app = Application::create(w.model);
    // The child is read as well because the last check depends on it: reading through a child
    // without a state of its own must not create one.
    for (Deviant d : {w.root, w.child}) {
        EXPECT_TRUE(app->getPackagedElements(d).empty());
        EXPECT_TRUE(app->getOwnedMembersWithoutAssociation(d).empty());
        EXPECT_TRUE(app->getOwnedElements(d).empty());
        EXPECT_TRUE(app->getContaineeQ5Xs(d).empty());
    }
    EXPECT_FALSE(World::ownsState(app, w.child)) << "reading writes nothing";
}

TEST(ApplicationUnions, ThePackageableElementAnswersTheSameState)
{
    World w;
    ApplicationScene s(w.model);
    auto* element = Q5X::convertPointer<fnd::NSInterface::PackageableElementIntf>(s.app.get());
    ASSERT_NE(element, nullptr);
    // Both pointers are cast to void first. Comparing them with their types could convert one to
    // the other's base and adjust its address, which would hide that they point to different
    // subobjects.
    EXPECT_NE(static_cast<void const*>(element), static_cast<void const*>(s.app.get())) << "a second subobject";
    EXPECT_EQ(objectsOf(element->getOwnedElements(w.root)), objectsOf(s.app->getOwnedElements(w.root)));
    EXPECT_EQ(objectsOf(element->getContaineeQ5Xs(w.root)), objectsOf(s.app->getContaineeQ5Xs(w.root)));
    // The name is written through the element and read back through the application. The root
    // still answers the empty name, so the write reached only the child.
    element->setName(w.child, "through the element");
    EXPECT_EQ(s.app->getName(w.child), "through the element");
    EXPECT_EQ(s.app->getName(w.root), "");
    // Its pair answers the state's second view.
    auto const* state = element->getReadDeviantI(w.child, static_cast<fnd::NSInterface::PackageableElementIntf const*>(nullptr));
    // The expected pointer goes through ApplicationDeviantImpl before the step to the interface,
    // so that its address is adjusted to the right subobject before the two are compared.
    EXPECT_EQ(state, static_cast<fnd::NSInterface::PackageableElementIntf const*>(
                         static_cast<ApplicationDeviantImpl const*>(World::stateAs(s.app, w.child))));
}

// --- state ---

TEST(ApplicationState, ADomainOrContainerThatIsAModelKeepsItsCount)
{
    World w;
    fnd::Domain const domain = fnd::Domain::create(w.model);
    // Both counts are taken before the state exists and compared again after the inner block,
    // whose end destroys the state and with it any reference it took.
    int const domainCount = domain->numRef();
    int const modelCount = w.model->numRef();
    {
        ApplicationDeviantImpl state;
        state.setDomain(w.root, domain);
        // The second call sets the value already held. A setter that took a new reference without
        // giving back the old one would leave domainCount + 2 here.
        state.setDomain(w.root, domain);
        EXPECT_EQ(domain->numRef(), domainCount + 1) << "counted once";
        state.setContainerQ5X(w.root, Q5X::convertHandle<ClassObject>(w.model));
        state.setContainerQ5X(w.root, Q5X::convertHandle<ClassObject>(w.model));
        EXPECT_TRUE(state.hasContainerQ5X(w.root));
        // The container was set twice and hasContainerQ5X answers true, yet the count is still
        // modelCount, so the state holds the model without taking a reference.
        EXPECT_EQ(w.model->numRef(), modelCount) << "a model is never counted";
    }
    EXPECT_EQ(domain->numRef(), domainCount);
    EXPECT_EQ(w.model->numRef(), modelCount);
}

TEST(ApplicationState, ACopyCarriesWhatTheSourceHoldsAndDropsWhatItLacks)
{
    World w;
    Deviant const d = w.root;
    VModel const component = VModel::create(w.model);
    fnd::Domain const domain = fnd::Domain::create(w.model);
    Task const task = Task::create(w.model, 1, "t");
    Application const holder = Application::create(w.model);
    // Source and target are bare states without an application around them, so the copy is tested
    // by itself.
    ApplicationDeviantImpl source;
    source.getModels(d).append(component);
    source.getTasks(d).append(task);
    source.setDomain(d, domain);
    source.setName(d, "copied");
    ApplicationDeviantImpl target;
    // The target starts with a container, an external id and a tool info, none of which the source
    // has. A copy that only added values would leave all three behind.
    target.setContainerQ5X(d, Q5X::convertHandle<ClassObject>(holder));
    target.setExternalId(d, "gone");
    target.getExternalToolInfos(d)->generic_add(d, Q5X::makePrimitiveRef(Q5X::ExternalToolInfo{"tool", "info"}));
    // Both deviant arguments are d, so the copy stays within one deviant, and it replaces the
    // contents of target in place.
    target.internal_deviationAssign(d, Q5X::primary(&source), d);
    EXPECT_EQ(objectsOf(target.getModels(d)), (Objects{objectOf(component)}));
    EXPECT_EQ(objectsOf(target.getTasks(d)), (Objects{objectOf(task)}));
    EXPECT_EQ(objectOf(target.getDomain(d)), objectOf(domain));
    EXPECT_EQ(target.getName(d), "copied");
    EXPECT_FALSE(target.hasContainerQ5X(d));
    EXPECT_EQ(target.getContainerQ5X(d).get(), nullptr);
    EXPECT_FALSE(target.hasExternalId(d));
    EXPECT_FALSE(target.hasExternalToolInfos(d));
    // For a list, missing and empty are asked separately: hasExternalToolInfos answers false,
    // while the getter still gives a sequence, now with size 0.
    EXPECT_EQ(target.getExternalToolInfos(d)->generic_size(d), 0) << "the entry stays, emptied";
}

TEST(ApplicationState, AFirstWriteInAChildCopiesEveryFieldAndEqualValuesCallNoSetter)
{
    World w(true);
    ApplicationScene s(w.model);
    fnd::Domain const domain = fnd::Domain::create(w.model);
    s.app->setDomain(w.root, domain);
    s.app->setName(w.root, "app");
    // The child already reads "app" through the root, so this call finds an equal value and the
    // child gets no state of its own.
    s.app->setName(w.child, "app");
    EXPECT_FALSE(World::ownsState(s.app, w.child)) << "an equal name writes nothing";
    {
        // The write is committed as one transaction, so the single undo at the end takes back the
        // visibility and also the child's own state that the write created.
        Q5X::Transaction t(w.child);
        s.app->setVisibility(w.child, fnd::VisibilityKind(1));
        t.commit();
    }
    ASSERT_TRUE(World::ownsState(s.app, w.child));
    // Only the visibility was written, but the child now answers from its own state. A field left
    // out when that state was filled would read as empty here while the root still has its value.
    EXPECT_EQ(objectsOf(s.app->getPackagedElements(w.child)), objectsOf(s.app->getPackagedElements(w.root)));
    EXPECT_EQ(objectOf(s.app->getDomain(w.child)), objectOf(domain));
    EXPECT_EQ(s.app->getName(w.child), "app");
    EXPECT_EQ(objectOf(s.app->getModelQ5X(w.child)), objectOf(s.app->getModelQ5X(w.root)));
    Q5X::Transaction::undo(w.child);
    EXPECT_FALSE(World::ownsState(s.app, w.child));
}

// --- identity and creation ---

TEST(ApplicationIdentity, NamesMetaclassAndChecksAtTheirSourcesAndLines)
{
    World w;
    Application const app = Application::createWithId(w.model, 42);
    EXPECT_EQ(objectOf(w.model->getObjectById(w.root, 42)), objectOf(app));
    // The flag chooses between two names of one class: true gives the Immutable form and false the
    // plain one.
    EXPECT_STREQ(app->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableApplication");
    EXPECT_STREQ(app->getVexoName(false), "Veltrane.metamodel.vlcomponent.Application");
    ASSERT_NE(vlc::ImmutableApplication::MetaClass().get(), nullptr);
    EXPECT_EQ(app->getMetaClass().get(), vlc::ImmutableApplication::MetaClass().get());
    EXPECT_NE(vlc::ImmutableFactory::MetaClass().get(), nullptr);

    // An object made with plain new has no handle yet: its count is 0, its id is -1 and it has no
    // root deviant. Releasing it at 0 raises instead of counting below zero. The incRef and decRef
    // pair then takes the count from 0 to 1 and back, which gives the object up, so fresh must not
    // be used afterwards.
    auto* fresh = new ApplicationImpl();
    EXPECT_EQ(fresh->getId().value(), -1);
    EXPECT_TRUE(fresh->getRootDeviant().isNull());
    EXPECT_EQ(raisedText([&] { fresh->decRef(); }),
              assertionText("Decrementing the ref count of a ref with count already 0", at(kIdentitySource, 499)));
    fresh->incRef();
    fresh->decRef();

    ApplicationDeviantImpl state;
    // The calls are plain function pointers, so the lambdas must capture nothing and get the state
    // and the world as arguments.
    struct Case {
        char const* message;
        int line;
        void (*call)(ApplicationDeviantImpl&, World&);
    };
    // The first four cases call id functions on a state, which refuses them. The last one asks for
    // a root state in the child; its delete would free the state if the call returned instead of
    // raising.
    Case const cases[] = {
        {"this code should not be hit", 602, [](ApplicationDeviantImpl& s, World&) { s.hasId(); }},
        {"this code should not be hit", 611, [](ApplicationDeviantImpl& s, World&) { s.removeId(); }},
        {"this code should not be hit", 620, [](ApplicationDeviantImpl& s, World&) { s.setId(7); }},
        {"this code should not be hit", 628, [](ApplicationDeviantImpl& s, World&) { s.getId(); }},
        {"no root deviant passed to ApplicationImpl::createRootDeviation", 764,
         [](ApplicationDeviantImpl&, World& w) { delete ApplicationImpl::createRootDeviation(w.child); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(raisedText([&] { c.call(state, w); }), assertionText(c.message, at(kStateSource, c.line)));
    }
    // The child that createRootDeviation refused is accepted here. The caller owns the returned
    // state and has to delete it.
    delete ApplicationImpl::createDeviation(w.child);
}

TEST(ApplicationIdentity, CreateSetsTheDomainAndNameAndKeepsANonRootDeviant)
{
    World w;
    fnd::Domain const domain = fnd::Domain::create(w.model);
    Application const app = Application::create(w.model, Namespace(), domain, "root");
    EXPECT_EQ(objectOf(app->getDomain(w.root)), objectOf(domain));
    // Setting the domain also fills its opposite end: the application must be listed among the
    // domain roots exactly once.
    EXPECT_EQ(countOf(domain->getDomainRoots(w.root), Q5X::convertHandle<fnd::DomainRoot>(app)), 1u);
    EXPECT_EQ(app->getName(w.root), "root");
    EXPECT_FALSE(app->hasGlobalNamespace(w.root));
    EXPECT_TRUE(w.listed(app, w.root));

    // This model handle carries the child as its deviant, and the object created from it keeps
    // that deviant. It is therefore valid in the child but not in the root.
    Q5X::Model const inChild(w.model.get(), w.child);
    Application const made = Application::create(inChild);
    EXPECT_EQ(made.getDeviant(), w.child);
    EXPECT_TRUE(made->deviant_isValid(w.child));
    EXPECT_FALSE(made->deviant_isValid(w.root));
}

TEST(ApplicationIdentity, AReadOnlyDeviantCreatesNothing)
{
    World w;
    // The number of objects is taken before any attempt, so that an object created in part and
    // left behind by either refused call would show in the last checks.
    int const before = w.model->getObjects(w.root).size();
    standin::setReadOnly(w.root, true);
    EXPECT_EQ(raisedText([&] { Application::create(w.model, Namespace(), fnd::Domain(), "x"); }),
              "Assertion failed: deviant is not writable at q5x/kernel/deviant/DeviantAssertions:34: ");
    EXPECT_THROW(Application::createWithId(w.model, 3), Q5X::Exception);
    standin::setReadOnly(w.root, false);
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
    // The refused creation must not leave its requested id registered either.
    EXPECT_EQ(w.model->getObjectById(w.root, 3).get(), nullptr);
}

TEST(ApplicationIdentity, AfterItsModelIsDestroyedReadsRaiseAndTheLastReleaseRemovesNothing)
{
    World w;
    Application app = Application::create(w.model, Namespace(), fnd::Domain(), "gone");
    // The mark is set on the application alone, while w.model stays alive. Since app is declared
    // after w, it is released first, so its last release runs with the mark set and the world
    // still there. Leaving the test without a failure covers that part.
    app->deviant_markModelDestroyed();
    EXPECT_FALSE(app->deviant_isValid(w.root));
    EXPECT_TRUE(app->getRootDeviant().isNull());
    EXPECT_NE(raisedText([&] { app->getName(w.root); }).find("object accessed after its model has been destroyed"),
              std::string::npos);
}

} // namespace application_test
