// The global namespace of an application, in one table of the cases of a
// single-valued containment; a namespace in the unions, the counts, the
// walkers and creation; the reflective rows of Application.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ApplicationWorld.h"
#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "ReflectiveRows.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace application_namespace_test {

using namespace applicationtest;
using testsupport::assertionText;
using testsupport::raisedText;

// These tests set, replace and remove an application's global namespace and check that four things
// stay in step: the field, the namespace's owner, the packaged elements and the reference records.
// The two-sided calls maintain the owner, while the Only forms change just the field, which lets a
// test build states where field and owner disagree. Later tests place the namespace among the
// other contents, follow it through destruction and creation, and drive the same property through
// the reflective table. Raised texts are compared with this path joined to a number.
constexpr char const* kSource =
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentApplicationImpl";
constexpr unsigned kId = ApplicationIntf::kGlobalNamespaceId;

// Each test starts with an application whose field is empty and two namespaces without an owner.
// The world must stay the first member, since the others are created in its model, and self is
// read from app, so it must follow it.
class GlobalNamespace : public ::testing::Test {
protected:
    World w{true};
    Application app = Application::create(w.model);
    ApplicationIntf* ai = app.get();
    Namespace a = Namespace::create(w.model, "a");
    Namespace b = Namespace::create(w.model, "b");
    ClassObjectIntf const* self = objectOf(app);

    // Exactly one occurrence is required, so a namespace listed twice fails just as a missing one
    // does.
    bool packaged(Namespace const& ns, Deviant d) const { return countOf(app->getPackagedElements(d), ns) == 1; }
};

TEST_F(GlobalNamespace, TheSameNamespaceAgainMakesNoRecordStateOrSnapshot)
{
    ai->setGlobalNamespace(w.root, a);
    // This is the same object under a handle for the child deviant, so the setter has to recognise
    // it by object and not by the handle's deviant.
    Namespace const again(a.get(), w.child);
    Q5X::Transaction t(w.child);
    auto const records = recordsOf([&] { ai->setGlobalNamespace(w.child, again); });
    t.commit();
    EXPECT_TRUE(records.empty());
    // The child keeps reading the root's state; an equal value must not give it a state of its
    // own.
    EXPECT_FALSE(World::ownsState(app, w.child));
    EXPECT_EQ(World::snapshotIn(app, w.child), nullptr);
}

TEST_F(GlobalNamespace, SetOwnsItAndEmptyRemovesItFromFieldOwnerAndPackagedElements)
{
    for (Deviant d : {w.root, w.child}) {
        ai->setGlobalNamespace(d, a);
        EXPECT_TRUE(ai->hasGlobalNamespace(d));
        EXPECT_EQ(ownerOf(a, d), self);
        EXPECT_TRUE(packaged(a, d));
        // An empty handle is a legal argument and acts as a removal, clearing the owner too.
        ai->setGlobalNamespace(d, Namespace());
        EXPECT_FALSE(ai->hasGlobalNamespace(d));
        EXPECT_EQ(ownerOf(a, d), nullptr);
        EXPECT_FALSE(packaged(a, d));
        EXPECT_TRUE(a->deviant_isValid(d)) << "removing destroys nothing";
    }
}

TEST_F(GlobalNamespace, ReplacingClearsTheOldOwnerOnlyWhenItIsThisApplication)
{
    Deviant const d = w.root;
    ai->setGlobalNamespace(d, a);
    // Replacing a with b leaves a single "set" record for b and no "remove" for a, although a
    // loses its owner.
    auto const records = recordsOf([&] { ai->setGlobalNamespace(d, b); });
    EXPECT_EQ(ownerOf(a, d), nullptr);
    EXPECT_EQ(ownerOf(b, d), self);
    EXPECT_EQ(objectOf(ai->getGlobalNamespace(d)), objectOf(b));
    ASSERT_EQ(records.size(), 1u) << "the old namespace's record stays";
    EXPECT_EQ(records[0].op, "set");
    EXPECT_EQ(records[0].propertyId, kId);
    // The record carries the deviant of the handle that was passed in, not the deviant the call
    // works in.
    EXPECT_EQ(records[0].target, b.getDeviant());
    // A namespace that another application owns keeps its owner.
    Application const second = Application::create(w.model);
    second->setGlobalNamespace(d, a);
    // Now this application's field holds a while its owner is the second one, a state only the
    // one-sided form can produce. The next set finds a foreign owner on the old value and must
    // leave it.
    ai->setOnlyGlobalNamespace(d, a);
    ai->setGlobalNamespace(d, b);
    EXPECT_EQ(ownerOf(a, d), objectOf(second));
}

TEST_F(GlobalNamespace, TheOneSidedFormsLeaveTheOwnerAndRemovingAnEmptyFieldRecordsTheEmptyDeviant)
{
    Deviant const d = w.root;
    ai->setOnlyGlobalNamespace(d, a);
    EXPECT_TRUE(ai->hasGlobalNamespace(d));
    EXPECT_EQ(ownerOf(a, d), nullptr);
    ai->setGlobalNamespace(d, b);
    ai->removeOnlyGlobalNamespace(d);
    EXPECT_FALSE(ai->hasGlobalNamespace(d));
    EXPECT_EQ(ownerOf(b, d), self) << "removeOnly keeps the owner";
    // The field is already empty, yet removing still writes a record and gives the child its own
    // state, unlike setting an equal value, which does neither.
    auto const records = recordsOf([&] { ai->removeGlobalNamespace(w.child); });
    EXPECT_TRUE(World::ownsState(app, w.child));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].op, "remove");
    EXPECT_TRUE(records[0].target.isNull());
}

TEST_F(GlobalNamespace, AForeignNamespaceRaisesAtItsLineWithNothingChanged)
{
    World elsewhere;
    Namespace const foreign = Namespace::create(elsewhere.model, "foreign");
    ai->setGlobalNamespace(w.root, a);
    struct Case {
        char const* name;
        int line;
        void (*call)(ApplicationIntf*, Deviant, Namespace const&);
    };
    // The number is part of the expected text, for example 940 joined to kSource as
    // "ApplicationImpl:940", so it has to follow the assertion whenever code above it moves.
    Case const cases[] = {
        {"set", 940, [](ApplicationIntf* x, Deviant d, Namespace const& ns) { x->setGlobalNamespace(d, ns); }},
        {"setOnly", 968, [](ApplicationIntf* x, Deviant d, Namespace const& ns) { x->setOnlyGlobalNamespace(d, ns); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raisedText([&] { c.call(ai, w.root, foreign); }),
                  assertionText("Cross-model bi-directional associations are currently disallowed!",
                                std::string(kSource) + ":" + std::to_string(c.line)));
        // The old value is still in place, so the model check must come before the field or any
        // owner is touched.
        EXPECT_EQ(objectOf(ai->getGlobalNamespace(w.root)), objectOf(a));
        EXPECT_EQ(ownerOf(foreign, elsewhere.root), nullptr);
    }
}

TEST_F(GlobalNamespace, ANamespaceIsCountedOnceAndOneDestroyedInTheDeviantIsNotThere)
{
    // With n as the starting count, set followed by setOnly of the same namespace gives n + 1, not
    // n + 2, and replacing it brings the count back to n.
    int const count = a->numRef();
    ai->setGlobalNamespace(w.root, a);
    ai->setOnlyGlobalNamespace(w.root, a);
    EXPECT_EQ(a->numRef(), count + 1);
    ai->setGlobalNamespace(w.root, b);
    EXPECT_EQ(a->numRef(), count);
    ai->setGlobalNamespace(w.root, a);
    // The application itself is not changed in the child. The namespace it still refers to is
    // invalid there, and that alone makes the has query answer false.
    a->destroy(w.child);
    EXPECT_FALSE(ai->hasGlobalNamespace(w.child));
    EXPECT_TRUE(ai->hasGlobalNamespace(w.root));
}

// --- with the other parts ---

TEST(ApplicationNamespace, TheNamespaceStandsBetweenTheModelsAndTheClocks)
{
    World w;
    ApplicationScene s(w.model);
    Namespace const ns = Namespace::create(w.model, "global");
    s.app->setGlobalNamespace(w.root, ns);
    // The order is part of the check: stored elements, models, the global namespace, then clocks.
    Objects const packaged{objectOf(s.stored), objectOf(s.component), objectOf(ns), objectOf(s.clock)};
    EXPECT_EQ(objectsOf(s.app->getPackagedElements(w.root)), packaged);
    EXPECT_EQ(objectsOf(s.app->getPackagedElementsWithoutAssociation(w.child)), packaged);
    EXPECT_EQ(objectsOf(s.app->getOwnedMembers(w.root)), packaged);
}

TEST(ApplicationNamespace, DestroyingTakesTheNamespaceUnlessASecondApplicationHoldsIt)
{
    World w;
    Deviant const d = w.root;
    Application const first = Application::create(w.model), second = Application::create(w.model);
    Namespace const shared = Namespace::create(w.model, "shared"), own = Namespace::create(w.model, "own");
    first->setGlobalNamespace(d, shared);
    // The later set leaves the second application as owner, so destroying the first must not take
    // the namespace along. The third application below is the contrast, as the sole holder of its
    // own.
    second->setGlobalNamespace(d, shared);
    first->destroy(d);
    EXPECT_TRUE(shared->deviant_isValid(d));
    EXPECT_EQ(objectOf(second->getGlobalNamespace(d)), objectOf(shared));
    EXPECT_EQ(ownerOf(shared, d), objectOf(second));

    Application const third = Application::create(w.model);
    third->setGlobalNamespace(d, own);
    third->destroy(d);
    EXPECT_FALSE(own->deviant_isValid(d));
}

TEST(ApplicationNamespace, CreateSetsTheNamespaceFirstAndAForeignOneLeavesTheApplicationListed)
{
    World w, elsewhere;
    Namespace const ns = Namespace::create(w.model, "global");
    fnd::Domain const domain = fnd::Domain::create(w.model);
    Application made;
    auto const records = recordsOf([&] { made = Application::create(w.model, ns, domain, "app"); });
    // More records may follow, so only the first two are pinned: the namespace, then the domain.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].table, &ApplicationIntf::sIntrospectiveMethods);
    EXPECT_EQ(records[0].propertyId, kId);
    EXPECT_EQ(records[1].table, &fnd::NSInterface::DomainRootIntf::sIntrospectiveMethods);
    EXPECT_EQ(ownerOf(ns, w.root), objectOf(made));
    EXPECT_EQ(made->getName(w.root), "app");

    Namespace const foreign = Namespace::create(elsewhere.model, "foreign");
    std::size_t const before = w.model->getObjects(w.root).size();
    // The namespace is set before the domain, so the raise leaves the domain untouched. No handle
    // comes back, but the new object is already in the model's list, hence the count of before +
    // 1.
    EXPECT_NE(raisedText([&] { Application::create(w.model, foreign, domain, "partial"); }), "");
    EXPECT_EQ(w.model->getObjects(w.root).size(), before + 1) << "created, registered and listed";
    EXPECT_EQ(countOf(domain->getDomainRoots(w.root), Q5X::convertHandle<fnd::DomainRoot>(made)), 1u)
        << "the domain was never set on the partial one";
    EXPECT_EQ(domain->getDomainRoots(w.root).size(), 1);
}

// --- reflective rows ---

std::string pointerText(void const* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

TEST(ApplicationReflective, TheRowsOfApplication)
{
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "child in a transaction" : "root");
        World w(true);
        ApplicationScene s(w.model);
        Deviant const d = child ? w.child : w.root;
        s.app->getTasks(w.root).append(Task::create(w.model, 1, "t"));
        Namespace const value = Namespace::create(w.model, "value"), other = Namespace::create(w.model, "other");
        Application const app = s.app;
        // Turns a member getter into the callable a row needs. The lambda captures its own copy of
        // the application handle.
        auto seq = [app](auto get) {
            return std::function<Q5X::SequenceRef(Deviant)>([app, get](Deviant at) { return (app.get()->*get)(at); });
        };
        // With a property count of 4, checkRows visits ids 1 to 5, so 5 must be undispatched. In
        // the single row, false means the reflective has query answers true even after a removal,
        // unlike hasGlobalNamespace, and the following true says both one-sided functions are
        // dispatched. The two values must differ from each other and from the scene's empty field.
        reflectiverows::ClassRows const rows{
            &ApplicationIntf::sIntrospectiveMethods,
            4,
            {reflectiverows::Single{
                kId, false, true, [app](Deviant at) { return pointerText(objectOf(app->getGlobalNamespace(at))); },
                [](Q5X::Object const& o) { return pointerText(objectOf(Q5X::convertHandle<Namespace>(o))); },
                Q5X::convertHandle<Q5X::Object>(value), Q5X::convertHandle<Q5X::Object>(other), true,
                pointerText(nullptr)}},
            {reflectiverows::Multi{1, seq(&ApplicationIntf::getModels), seq(&ApplicationIntf::getModelsWithoutAssociation)},
             reflectiverows::Multi{3, seq(&ApplicationIntf::getClocks), seq(&ApplicationIntf::getClocksWithoutAssociation)},
             reflectiverows::Multi{4, seq(&ApplicationIntf::getTasks), seq(&ApplicationIntf::getTasksWithoutAssociation)}}};
        Q5X::Transaction t(d);
        reflectiverows::checkRows(rows, Q5X::convertPointer<ClassObjectIntf>(app.get()), d);
        t.commit();
    }
}

} // namespace application_namespace_test
