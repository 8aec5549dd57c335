// Namespaces: the three containment lists, the unions in their orders,
// the second base's view, creating and the identity's checks.
#include <gtest/gtest.h>

#include <string>

#include "NamespaceWorld.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RaisedText.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentNamespaceImpl.h"

namespace namespace_test {

using namespace namespacetest;
using testsupport::raisedText;
using vlc::NSImplementation::NamespaceDeviantImpl;
using vlc::NSImplementation::NamespaceImpl;

// ChecksRaiseAtTheirSourcesAndLines appends a colon and a line number to this path and compares
// the whole raised text, so it must match character for character. It also serves the case called
// on NamespaceImpl.
constexpr char const* kStateSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentNamespaceDeviantImpl";

// --- lists ---

TEST(NamespaceLists, TheAssociationFormsSetTheOwnerAndTheTwinsDoNot)
{
    // The same expectations run in the root and in the child deviant, with a fresh World per round
    // so that no list or owner carries over.
    for (testsupport::Place const& place : testsupport::kPlaces) {
        SCOPED_TRACE(place.name);
        World w;
        Deviant const d = place.child ? w.child : w.root;
        Namespace const ns = Namespace::create(w.model);
        // Owners are compared as object addresses, so the result does not depend on which handle
        // or deviant was used to reach the namespace.
        ClassObjectIntf const* const self = objectOf(ns);
        // Two objects per list: the first is appended through the association form and its twin
        // through the WithoutAssociation form. Both end up in the same list, so a difference in
        // owner can come only from the form used.
        fnd::ValueType const type = fnd::ValueType::create(w.model), twinType = fnd::ValueType::create(w.model);
        Parameter const parameter = Parameter::create(w.model), twinParameter = Parameter::create(w.model);
        DataStore const store = DataStore::create(w.model), twinStore = DataStore::create(w.model);
        ns->getTypes(d).append(type);
        ns->getParameters(d).append(parameter);
        ns->getDataStores(d).append(store);
        ns->getTypesWithoutAssociation(d).append(twinType);
        ns->getParametersWithoutAssociation(d).append(twinParameter);
        ns->getDataStoresWithoutAssociation(d).append(twinStore);
        EXPECT_EQ(ownerOf(type, d), self);
        EXPECT_EQ(ownerOf(parameter, d), self);
        EXPECT_EQ(ownerOf(store, d), self);
        EXPECT_EQ(ownerOf(twinType, d), nullptr);
        EXPECT_EQ(ownerOf(twinParameter, d), nullptr);
        EXPECT_EQ(ownerOf(twinStore, d), nullptr);
        // Both forms show one list.
        EXPECT_EQ(objectsOf(ns->getTypes(d)), (Objects{objectOf(type), objectOf(twinType)}));
        // The lists are read crosswise: types through the association form, parameters through the
        // other, data stores through both. Each expected list is the first object followed by its
        // twin, which is the order of the appends.
        EXPECT_EQ(objectsOf(ns->getParametersWithoutAssociation(d)),
                  (Objects{objectOf(parameter), objectOf(twinParameter)}));
        EXPECT_EQ(objectsOf(ns->getDataStores(d)), objectsOf(ns->getDataStoresWithoutAssociation(d)));
        // Removing through the association form clears the owner.
        ns->getParameters(d).remove(parameter);
        // The list shrinks from two entries to one, and the twin that never had an owner keeps its
        // place.
        EXPECT_EQ(ownerOf(parameter, d), nullptr);
        EXPECT_EQ(objectsOf(ns->getParameters(d)), (Objects{objectOf(twinParameter)}));
        // In the child round the two types were appended in the child deviant, so a read in the
        // root must still find an empty list.
        if (place.child) {
            EXPECT_TRUE(ns->getTypes(w.root).empty()) << "the root saw none of it";
        }
    }
}

// Both views are temporaries of one full expression and live until it ends. Their addresses
// therefore cannot coincide through reuse of freed memory, and unequal pointers do mean separate
// views.
TEST(NamespaceLists, EachCallIsANewView)
{
    World w;
    Namespace const ns = Namespace::create(w.model);
    EXPECT_NE(ns->getTypes(w.root).get(), ns->getTypes(w.root).get());
    EXPECT_NE(ns->getOwnedMembers(w.root).get(), ns->getOwnedMembers(w.root).get());
}

// --- unions ---

TEST(NamespaceUnions, ANewNamespaceAnswersEmptyUnions)
{
    World w;
    Namespace const ns = Namespace::create(w.model);
    EXPECT_TRUE(ns->getOwnedMembers(w.root).empty());
    EXPECT_TRUE(ns->getOwnedElements(w.root).empty());
    EXPECT_TRUE(ns->getContaineeQ5Xs(w.root).empty());
    EXPECT_TRUE(ns->getContaineeQ5XsWithoutAssociation(w.root).empty());
}

// The three unions nest: members are contained in elements, and elements in containees. With one
// object per part the sizes are 4, then 3 + 4 = 7, then 1 + 7 = 8. Because the vectors are
// compared whole, a part joined in the wrong place fails just as a missing one does.
TEST(NamespaceUnions, EachUnionJoinsItsPartsInOrder)
{
    World w;
    FilledNamespace const s(w.model, w.root);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, w.root);
    s.ns->getAppliedStereotypeInstances(w.root).append(stereotype);
    Deviant const d = w.root;
    Objects const members{objectOf(s.type), objectOf(s.packaged), objectOf(s.parameter), objectOf(s.store)};
    Objects const elements{objectOf(s.comment), objectOf(s.elementImport), objectOf(s.packageImport),
                           objectOf(s.type),    objectOf(s.packaged),      objectOf(s.parameter),
                           objectOf(s.store)};
    EXPECT_EQ(objectsOf(s.ns->getOwnedMembers(d)), members);
    EXPECT_EQ(objectsOf(s.ns->getOwnedMembersWithoutAssociation(d)), members);
    EXPECT_EQ(objectsOf(s.ns->getOwnedElements(d)), elements);
    EXPECT_EQ(objectsOf(s.ns->getOwnedElementsWithoutAssociation(d)), elements);
    // The applied stereotype comes ahead of the elements, although it was appended after the
    // namespace had been filled.
    Objects containees{objectOf(stereotype)};
    containees.insert(containees.end(), elements.begin(), elements.end());
    EXPECT_EQ(objectsOf(s.ns->getContaineeQ5Xs(d)), containees);
    EXPECT_EQ(objectsOf(s.ns->getContaineeQ5XsWithoutAssociation(d)), containees);
}

// Namespace imports are no part of the state: every call answers a new
// empty sequence, which takes nothing.
TEST(NamespaceUnions, NamespaceImportsAreAlwaysEmpty)
{
    World w;
    Namespace const ns = Namespace::create(w.model);
    EXPECT_THROW(ns->getNamespaceImports(w.root).append(fnd::NamespaceImport::create(w.model)), Q5X::Exception);
    // These reads follow the refused append, so an entry stored before the exception was raised
    // would show up here.
    EXPECT_TRUE(ns->getNamespaceImports(w.root).empty());
    EXPECT_TRUE(ns->getNamespaceImportsWithoutAssociation(w.root).empty());
    EXPECT_NE(ns->getNamespaceImports(w.root).get(), ns->getNamespaceImports(w.root).get());
}

TEST(NamespaceUnions, ThePackageableElementViewAnswersTheSameState)
{
    World w;
    FilledNamespace const s(w.model, w.root);
    // This is a raw pointer into the object that s holds, so it is valid only while s lives. The
    // assertion ends the test before a null result could be dereferenced below.
    auto* packageable = Q5X::convertPointer<fnd::NSInterface::PackageableElementIntf>(s.ns.get());
    ASSERT_NE(packageable, nullptr);
    // Both sides are cast to void first, because comparing a derived pointer with a base pointer
    // converts the derived one and adjusts its address, which would hide the offset being checked.
    EXPECT_NE(static_cast<void const*>(packageable), static_cast<void const*>(s.ns.get())) << "a subobject of its own";
    EXPECT_EQ(objectsOf(packageable->getOwnedElements(w.root)), objectsOf(s.ns->getOwnedElements(w.root)));
    EXPECT_EQ(objectsOf(packageable->getContaineeQ5Xs(w.root)), objectsOf(s.ns->getContaineeQ5Xs(w.root)));
    // The write goes in through the second base and is read back through the namespace itself. It
    // lands in the child only, so the root still answers the name it had before.
    packageable->setName(w.child, "through the second base");
    EXPECT_EQ(s.ns->getName(w.child), "through the second base");
    EXPECT_EQ(s.ns->getName(w.root), "shared");
    // The pair of the second base answers the state's own second base.
    using Packageable = fnd::NSInterface::PackageableElementIntf;
    // The null argument contributes its static type, which selects the overload for this base. The
    // expected value is the child's state cast to the same base, so both sides name the same
    // subobject.
    auto const* viaPair = packageable->getReadDeviantI(w.child, static_cast<Packageable const*>(nullptr));
    EXPECT_EQ(viaPair, static_cast<Packageable const*>(World::stateAs(s.ns, w.child)));
    EXPECT_EQ(Q5X::convertPointer<ClassObjectIntf>(packageable), objectOf(s.ns)) << "one object, one start";
}

// --- identity and creation ---

TEST(NamespaceCreation, ANamedNamespaceIsListedInItsModel)
{
    for (testsupport::Place const& place : testsupport::kPlaces) {
        SCOPED_TRACE(place.name);
        World w;
        Deviant const d = place.child ? w.child : w.root;
        // The model handle is rebuilt on the same model but in deviant d, and create takes its
        // deviant from that handle. In the child round the root therefore owns no state of the new
        // namespace, as the last check of the loop expects.
        Namespace const ns = Namespace::create(Model(w.model.get(), d), "global");
        ASSERT_TRUE(ns.isValid());
        EXPECT_EQ(ns.getDeviant(), d) << "the handle keeps the deviant it was made in";
        EXPECT_EQ(ns->getName(d), "global");
        EXPECT_EQ(ns->getModelQ5X(d).get(), w.model.get());
        EXPECT_TRUE(w.listed(ns, d));
        EXPECT_EQ(World::ownsState(ns, w.root), !place.child);
    }
    World w;
    // The caller chooses the id here, and looking up 42 in the model has to lead back to the very
    // same object.
    Namespace const withId = Namespace::createWithId(w.model, 42, "with id");
    EXPECT_EQ(objectOf(w.model->getObjectById(w.root, 42)), objectOf(withId));
    EXPECT_EQ(withId->getName(w.root), "with id");
    EXPECT_EQ(Namespace::create(w.model)->getName(w.root), "");
}

TEST(NamespaceCreation, AReadOnlyDeviantCreatesNothing)
{
    World w;
    // Counted before the root is locked, so that the comparison at the end covers both failed
    // creates.
    int const before = w.model->getObjects(w.root).size();
    standin::setReadOnly(w.root, true);
    // The text is compared whole. It ends in a colon and a blank because no detail follows the
    // line number.
    EXPECT_EQ(raisedText([&] { Namespace::create(w.model, "x"); }),
              "Assertion failed: deviant is not writable at q5x/kernel/deviant/DeviantAssertions:34: ");
    EXPECT_THROW(Namespace::createWithId(w.model, 3), Q5X::Exception);
    standin::setReadOnly(w.root, false);
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
    // The refused create must not leave id 3 registered either.
    EXPECT_EQ(w.model->getObjectById(w.root, 3).get(), nullptr);
}

TEST(NamespaceIdentity, AnswersItsNamesAndItsMetaclass)
{
    World w;
    Namespace const ns = Namespace::create(w.model);
    EXPECT_STREQ(ns->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableNamespace");
    EXPECT_STREQ(ns->getVexoName(false), "Veltrane.metamodel.vlcomponent.Namespace");
    Q5X::ImmutableClass const expected = vlc::ImmutableNamespace::MetaClass();
    // Without this assertion two null metaclasses would compare equal and the next check would
    // pass without proving anything.
    ASSERT_NE(expected.get(), nullptr);
    EXPECT_EQ(ns->getMetaClass().get(), expected.get());
    EXPECT_TRUE(ns->hasId());
    // The state shares the interface of the object but answers a null metaclass; the metaclass is
    // answered by the object alone.
    NamespaceIntf* const state = World::stateAs(ns, w.root);
    EXPECT_EQ(state->getMetaClass().get(), nullptr);
}

TEST(NamespaceIdentity, ChecksRaiseAtTheirSourcesAndLines)
{
    World w;
    // A bare state that belongs to no object and no model, which is enough for the four id calls
    // below.
    NamespaceDeviantImpl state;
    struct Case {
        char const* message;
        int line;
        // A plain function pointer, so the lambdas can capture nothing and receive the state and
        // the world as arguments.
        void (*call)(NamespaceDeviantImpl&, World&);
    };
    // The first four cases call the id methods on the state, though hasId succeeds on the object
    // itself; the last passes a child where a root is required. For the first case the expected
    // text is "Assertion failed: this code should not be hit at ", the path, and ":540: ".
    Case const cases[] = {
        {"this code should not be hit", 540, [](NamespaceDeviantImpl& s, World&) { s.hasId(); }},
        {"this code should not be hit", 549, [](NamespaceDeviantImpl& s, World&) { s.removeId(); }},
        {"this code should not be hit", 558, [](NamespaceDeviantImpl& s, World&) { s.setId(7); }},
        {"this code should not be hit", 566, [](NamespaceDeviantImpl& s, World&) { s.getId(); }},
        {"no root deviant passed to NamespaceImpl::createRootDeviation", 702,
         [](NamespaceDeviantImpl&, World& w) { delete NamespaceImpl::createRootDeviation(w.child); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(raisedText([&] { c.call(state, w); }),
                  std::string("Assertion failed: ") + c.message + " at " + kStateSource + ":" +
                      std::to_string(c.line) + ": ");
    }
    // Given the root, the same call returns a state instead of raising. Nothing else takes it
    // over, so it is deleted here.
    delete NamespaceImpl::createRootDeviation(w.root);
}

} // namespace namespace_test
