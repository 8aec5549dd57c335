// The foundation's multi-valued getters: each call answers a new deviant
// view of its level's table and property (inside an association view where
// the property has an opposite end), never the state's storage; the view
// reaches the storage through the table and the state's getter of the same
// name. Packages answer namespace imports without asking any state, and the
// unions let a contained object leave its container.
#include <gtest/gtest.h>

#include "FoundationTestState.h"
#include "Q5X/GenericViews.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"

namespace foundation_views_test {

using namespace foundationtest;
using Q5X::GenericAssociationSequence;
using Q5X::GenericDeviantSequence;
using Q5X::Model;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ObjectIntf;

// Members are initialised in the order written, and later ones use earlier ones: d comes from
// model, each identity is built from a state, and the states and identities are all given the one
// log. Moving a member above something it uses would hand it an object that is not constructed
// yet.
class Views : public ::testing::Test {
public:
    Model model = standin::createModel(false);
    Deviant d = model.getDeviant();
    Log log;
    PackageState packageState{log};
    PackageIdentity package{packageState, log};
    OperationState operationState{log};
    OperationIdentity operation{operationState, log};
};

// What the view behind one getter must carry. The first pair names the getter's own property, the
// second pair its opposite end. A null oppositeTable also decides which checks run, since it
// demands that no association view be present at all.
struct Expected {
    Q5X::IntrospectiveMethods const* table;
    unsigned id;
    Q5X::IntrospectiveMethods const* oppositeTable; // null: a bare deviant view
    unsigned oppositeId;
    // The name logged when the view is used. For a twin this is still the plain name:
    // getOwnedCommentsWithoutAssociation expects "getOwnedComments".
    char const* stateGetter;
};

struct Case {
    char const* getter;
    // A plain function pointer, so the lambdas below capture nothing and receive the fixture as an
    // argument. That lets the table be built before any fixture exists.
    SequenceRef (*call)(Views&);
    Expected expected;
};

// Only the addresses of the tables are taken here, so nothing depends on the tables being filled
// when these constants are initialised.
Q5X::IntrospectiveMethods const* const kElement = &fi::ElementIntf::sIntrospectiveMethods;
Q5X::IntrospectiveMethods const* const kContainer = &ClassObjectIntf::sIntrospectiveMethods;

// A getter and its WithoutAssociation twin share table, id and state getter and differ in the
// opposite alone. Owned comments, for example, expect Element 1 with opposite Element 2, and their
// twin expects Element 1 with none. Client dependencies and package imports expect a bare view
// from the plain getter too. A new row needs no change to the test that walks this table.
Case const kCases[] = {
    {"getOwnedComments", [](Views& t) -> SequenceRef { return t.package.as<fi::ElementIntf>()->getOwnedComments(t.d); },
     {kElement, 1, kElement, 2, "getOwnedComments"}},
    {"getOwnedCommentsWithoutAssociation",
     [](Views& t) -> SequenceRef { return t.package.as<fi::ElementIntf>()->getOwnedCommentsWithoutAssociation(t.d); },
     {kElement, 1, nullptr, 0, "getOwnedComments"}},
    {"getClientDependencies",
     [](Views& t) -> SequenceRef { return t.package.as<fi::NamedElementIntf>()->getClientDependencies(t.d); },
     {&fi::NamedElementIntf::sIntrospectiveMethods, 3, nullptr, 0, "getClientDependencies"}},
    {"getClientDependenciesWithoutAssociation",
     [](Views& t) -> SequenceRef {
         return t.package.as<fi::NamedElementIntf>()->getClientDependenciesWithoutAssociation(t.d);
     },
     {&fi::NamedElementIntf::sIntrospectiveMethods, 3, nullptr, 0, "getClientDependencies"}},
    {"getElementImports", [](Views& t) -> SequenceRef { return t.package.as<fi::NamespaceIntf>()->getElementImports(t.d); },
     {&fi::NamespaceIntf::sIntrospectiveMethods, 1, kContainer, 3, "getElementImports"}},
    {"getElementImportsWithoutAssociation",
     [](Views& t) -> SequenceRef {
         return t.package.as<fi::NamespaceIntf>()->getElementImportsWithoutAssociation(t.d);
     },
     {&fi::NamespaceIntf::sIntrospectiveMethods, 1, nullptr, 0, "getElementImports"}},
    {"getPackagedElements", [](Views& t) -> SequenceRef { return t.package.getPackagedElements(t.d); },
     {&fi::PackageIntf::sIntrospectiveMethods, 1, kElement, 2, "getPackagedElements"}},
    {"getPackagedElementsWithoutAssociation",
     [](Views& t) -> SequenceRef { return t.package.getPackagedElementsWithoutAssociation(t.d); },
     {&fi::PackageIntf::sIntrospectiveMethods, 1, nullptr, 0, "getPackagedElements"}},
    {"getPackageImports", [](Views& t) -> SequenceRef { return t.package.getPackageImports(t.d); },
     {&fi::PackageIntf::sIntrospectiveMethods, 2, nullptr, 0, "getPackageImports"}},
    {"getOwnedParameters", [](Views& t) -> SequenceRef { return t.operation.getOwnedParameters(t.d); },
     {&fi::OperationIntf::sIntrospectiveMethods, 1, kElement, 2, "getOwnedParameters"}},
    {"getOwnedParametersWithoutAssociation",
     [](Views& t) -> SequenceRef { return t.operation.getOwnedParametersWithoutAssociation(t.d); },
     {&fi::OperationIntf::sIntrospectiveMethods, 1, nullptr, 0, "getOwnedParameters"}},
    {"getNamespaceImports of an operation",
     [](Views& t) -> SequenceRef { return t.operation.getNamespaceImports(t.d); },
     {&fi::NamespaceIntf::sIntrospectiveMethods, 2, kContainer, 3, "getNamespaceImports"}},
};

TEST_F(Views, EveryCallAnswersANewViewOverTheObjectNeverTheStorage)
{
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.getter);
        // Both handles stay alive through the comparison. If the first were released before the
        // second call, a new view could reuse its address and the inequality would prove nothing.
        SequenceRef const first = c.call(*this);
        SequenceRef const second = c.call(*this);
        ASSERT_NE(first.get(), nullptr);
        EXPECT_NE(first.get(), second.get());
        // A count of one shows that neither the object nor its state keeps the view, so it goes
        // away with the handle.
        EXPECT_EQ(first->numRef(), 1) << "the handle holds the only count";
        EXPECT_EQ(first.getDeviant(), d);
        EXPECT_NE(first.get(), packageState.commentStorage());
        EXPECT_NE(first.get(), packageState.packagedElementStorage());
        EXPECT_NE(first.get(), operationState.parameterStorage());

        // Starts at the outermost view and is moved one layer inwards when an association view
        // wraps the deviant view, so that the checks further down serve both shapes.
        Q5X::Generic::SequenceIntf* inner = first.get();
        auto const* association = dynamic_cast<GenericAssociationSequence const*>(inner);
        if (c.expected.oppositeTable) {
            ASSERT_NE(association, nullptr) << "an end with an opposite keeps it";
            EXPECT_EQ(association->oppositeTable(), c.expected.oppositeTable);
            EXPECT_EQ(association->oppositeId(), c.expected.oppositeId);
            // The association view knows the opposite end only; the property's own table and id
            // are on the view it wraps.
            inner = association->inner();
        } else {
            EXPECT_EQ(association, nullptr);
        }
        auto const* view = dynamic_cast<GenericDeviantSequence const*>(inner);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->table(), c.expected.table);
        EXPECT_EQ(view->propertyId(), c.expected.id);
        EXPECT_EQ(view->deviant(), d);
        ObjectIntf const* owner = view->owner();
        // The case table does not say which object a getter was called on, so either of the two is
        // accepted. The pointers are brought to the ObjectIntf level first, because base
        // subobjects of one object may have different addresses.
        EXPECT_TRUE(owner == asLevel<ObjectIntf>(&package) || owner == asLevel<ObjectIntf>(&operation));

        // Using the view asks the object for its state, then the state's getter.
        log.clear();
        // The first use of the view since the log was cleared. Asking for the size must leave
        // exactly two entries, in this order: the object's read, then the state getter.
        EXPECT_EQ(first.size(), 0);
        EXPECT_EQ(log, (Log{"read Object", c.expected.stateGetter}));
    }
}

// The opposite ends are single-valued: Element 2 (the owner) and the
// runtime's container.
TEST_F(Views, AssociationViewsOfContainmentsKeepTheChildsOwner)
{
    fd::Comment const comment = fd::Comment::create(model);
    fd::SequenceOfComment const comments = package.as<fi::ElementIntf>()->getOwnedComments(d);
    comments.append(comment);
    // The comment has one owner at most, so the opposite end has to be marked as single.
    EXPECT_TRUE(dynamic_cast<GenericAssociationSequence*>(comments.get())->isSingle());
    // Nothing here sets the owner directly: appending through the association view did it, and the
    // owner answered is the package seen at its Element level.
    EXPECT_EQ(comment->getOwner(d).get(), package.as<fi::ElementIntf>());
    // Read from the state itself, so this proves that the append reached the storage and not just
    // the view.
    EXPECT_TRUE(packageState.getOwnedComments(d).contains(comment));

    // Removal must undo both ends: the child's owner and the entry in the state's storage.
    comments.remove(comment);
    EXPECT_FALSE(comment->hasOwner(d));
    EXPECT_EQ(packageState.getOwnedComments(d).size(), 0);
}

TEST_F(Views, APackageAnswersAnEmptyNamespaceImportSequenceWithoutAskingAnyState)
{
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "association form");
        // Makes a fresh call each time it is invoked, with the form chosen by the current round.
        auto get = [&] {
            return twin ? package.getNamespaceImportsWithoutAssociation(d) : package.getNamespaceImports(d);
        };
        fd::SequenceOfNamespaceImport const imports = get();
        ASSERT_NE(imports.get(), nullptr);
        // The temporary from the second call lives until the end of this statement while imports
        // is still held, so different addresses mean different sequences. By the next line it is
        // gone and the count is back to that of one handle.
        EXPECT_NE(imports.get(), get().get());
        EXPECT_EQ(imports->numRef(), 1);
        EXPECT_EQ(imports.size(), 0);
        // An empty handle is a legal argument and removes nothing, hence 0.
        EXPECT_EQ(imports.remove(fd::NamespaceImport()), 0);
        // The log is not cleared anywhere in this test, so an empty log covers the setup and all
        // calls of both rounds.
        EXPECT_EQ(log, Log{});
    }
    // Asked on the state itself it answers the same way.
    EXPECT_EQ(packageState.getNamespaceImports(d).size(), 0);
}

TEST_F(Views, UnionsWithoutPartsAreEmpty)
{
    // Three unions with nothing to join must answer usable empty sequences, not null handles,
    // since size() on a null sequence raises. The empty log at the end shows that no state was
    // asked.
    EXPECT_EQ(package.as<fi::NamespaceIntf>()->getOwnedMembers(d).size(), 0);
    EXPECT_EQ(package.getOwnedTypes(d).size(), 0);
    EXPECT_EQ(package.getNestedPackagesWithoutAssociation(d).size(), 0);
    EXPECT_EQ(log, Log{});
}

TEST_F(Views, AnOperationsUnionsJoinItsPartsInOrder)
{
    fd::Comment const comment = fd::Comment::create(model);
    fd::ElementImport const elementImport = fd::ElementImport::create(model);
    fd::Parameter const parameter = fd::Parameter::create(model);
    operation.getOwnedComments(d).append(comment);
    operation.getElementImports(d).append(elementImport);
    operation.getOwnedParameters(d).append(parameter);
    // Three different properties were filled, one element each, so the union has 3 entries:
    // comment, element import, parameter. The owned members further down count just 1 of them,
    // while the containees count all 3.
    fd::SequenceOfElement const owned = operation.getOwnedElements(d);
    ASSERT_EQ(owned.size(), 3);
    // Each child is cast to its Element level before comparing, because the sequence holds
    // pointers of that type.
    EXPECT_EQ(owned.at(0).get(), static_cast<fi::ElementIntf*>(comment.get()));
    EXPECT_EQ(owned.at(1).get(), static_cast<fi::ElementIntf*>(elementImport.get()));
    EXPECT_EQ(owned.at(2).get(), static_cast<fi::ElementIntf*>(parameter.get()));
    EXPECT_EQ(operation.getOwnedMembersWithoutAssociation(d).size(), 1);
    EXPECT_EQ(operation.getContaineeQ5XsWithoutAssociation(d).size(), 3);

    // Removing through the containees leaves the part's storage.
    Q5X::ClassObject const asContainee(parameter);
    // The first removal finds the parameter and answers 1, and the state's own list is then empty.
    // Repeating it finds nothing and answers 0, so a double removal is harmless.
    EXPECT_EQ(operation.getContaineeQ5XsWithoutAssociation(d).remove(asContainee), 1);
    EXPECT_EQ(operationState.getOwnedParameters(d).size(), 0);
    EXPECT_EQ(operation.getContaineeQ5XsWithoutAssociation(d).remove(asContainee), 0);
}

// A child destroyed on its own leaves its container through the container's
// containees: comments, owned types and default values alike.
TEST_F(Views, ADirectlyDestroyedChildLeavesItsContainer)
{
    // This test brings its own log, state and identity because the fixture has no property object.
    // They are declared in the order in which they depend on each other.
    Log propertyLog;
    PropertyState propertyState(propertyLog);
    PropertyIdentity property(propertyState, propertyLog);
    fd::Comment const comment = fd::Comment::create(model);
    fd::Type const type = fd::Type::create(model);
    fd::ValueSpecification const value = fd::ValueSpecification::create(model);
    property.getOwnedComments(d).append(comment);
    property.setOwnedType(d, type);
    property.setDefaultValue(d, value);
    // One comment in a list plus two single-valued parts make 3 containees, so the union covers
    // both kinds of containment.
    EXPECT_EQ(property.getContaineeQ5Xs(d).size(), 3);

    // The test never tells the property about these calls. The children have to find their
    // container and leave it themselves. The local handles keep the three objects referenced, so
    // they can still be named after they are destroyed in the deviant.
    comment->destroy(d);
    type->destroy(d);
    value->destroy(d);
    EXPECT_EQ(propertyState.getOwnedComments(d).size(), 0);
    EXPECT_FALSE(propertyState.hasOwnedType(d));
    EXPECT_FALSE(propertyState.hasDefaultValue(d));
    EXPECT_EQ(property.getContaineeQ5XsWithoutAssociation(d).size(), 0);
}

} // namespace foundation_views_test
