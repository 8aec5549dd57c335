// The foundation's reflective tables: the package table with the type ids
// the package names, the property records whose multi-valued bit the
// package reads, and the functions, which dispatch to the level's
// operations on whatever object they are given.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FoundationTestState.h"
#include "Q5X/GenericViews.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "TestClassObject.h"
#include "RaisedText.h"

namespace foundation_tables_test {

using testsupport::expectRaises;

using namespace foundationtest;
using Q5X::IntrospectiveMethods;
using Q5X::Model;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;

// A class table and the package table refer to each other: the package finds the class by its type
// id, and the class points back at the package. Both directions are checked for each row.
TEST(FoundationTables, ThePackageTableListsTheClassTablesByTypeId)
{
    Q5X::PackageIntrospectiveMethods const* package = fd::getPackageIntrospectiveMethods();
    ASSERT_EQ(package, &fd::sPackageIntrospectiveMethods);
    // The highest id read below is 25, so the array needs at least 26 entries. The test stops here
    // rather than read past its end.
    ASSERT_GE(package->count, 26u);
    struct Entry {
        unsigned typeId;
        IntrospectiveMethods const* table;
    };
    // A selection of ids, not the full set; the ids in between are not checked. A changed id shows
    // up here as a wrong table in a slot.
    Entry const fixed[] = {
        {2, &fi::OperationIntf::sIntrospectiveMethods},  {4, &fi::ClassIntf::sIntrospectiveMethods},
        {6, &fi::ElementIntf::sIntrospectiveMethods},    {11, &fi::NamespaceIntf::sIntrospectiveMethods},
        {14, &fi::PackageIntf::sIntrospectiveMethods},   {15, &fi::PackageableElementIntf::sIntrospectiveMethods},
        {18, &fi::TypedElementIntf::sIntrospectiveMethods}, {19, &fi::PropertyIntf::sIntrospectiveMethods},
        {20, &fi::ValueTypeIntf::sIntrospectiveMethods}, {25, &fi::DomainRootIntf::sIntrospectiveMethods},
    };
    for (Entry const& e : fixed) {
        SCOPED_TRACE(e.typeId);
        EXPECT_EQ(package->entries[e.typeId], e.table);
        EXPECT_EQ(e.table->package, package);
        ASSERT_NE(e.table->properties, nullptr);
        EXPECT_NE(e.table->getMultiValued, nullptr);
    }
    // No class has id 0, so its slot holds no table. Code that walks the entries has to expect
    // null.
    EXPECT_EQ(package->entries[0], nullptr);
}

TEST(FoundationTables, PropertyRecordsCarryTheirIdAndMultiplicity)
{
    // The text serves only as the trace label. The lookup uses the table and the id.
    struct Record {
        char const* property;
        IntrospectiveMethods const* table;
        unsigned id;
        bool multi;
    };
    // Ids count within one class, so a property is known only by table and id together: id 1 is
    // packagedElement in Package, ownedComment in Element and type in TypedElement.
    Record const records[] = {
        {"NamedElement 3 clientDependency", &fi::NamedElementIntf::sIntrospectiveMethods, 3, true},
        {"Package 1 packagedElement", &fi::PackageIntf::sIntrospectiveMethods, 1, true},
        {"Class 1 ownedOperation", &fi::ClassIntf::sIntrospectiveMethods, 1, true},
        {"Namespace 3 ownedMember", &fi::NamespaceIntf::sIntrospectiveMethods, 3, true},
        {"Element 1 ownedComment", &fi::ElementIntf::sIntrospectiveMethods, 1, true},
        {"Element 2 owner", &fi::ElementIntf::sIntrospectiveMethods, 2, false},
        {"TypedElement 1 type", &fi::TypedElementIntf::sIntrospectiveMethods, 1, false},
        {"DomainRoot 1 domain", &fi::DomainRootIntf::sIntrospectiveMethods, 1, false},
        {"Dependency 1 client", &fi::DependencyIntf::sIntrospectiveMethods, 1, true},
        {"Domain 1 domainRoot", &fi::DomainIntf::sIntrospectiveMethods, 1, true},
    };
    for (Record const& r : records) {
        SCOPED_TRACE(r.property);
        // The property array is indexed by the id itself, without an offset.
        Q5X::MetaPropertyDescription const* record = r.table->properties[r.id];
        ASSERT_NE(record, nullptr);
        // The id is kept twice, as the position in the array and inside the record, and the two
        // must agree.
        EXPECT_EQ(record->propertyId, r.id);
        EXPECT_EQ(record->isMultiValued(), r.multi);
    }
}

TEST(FoundationTables, StoragesNameTheirSequencesInTheFoundationsNamespace)
{
    Q5X::MultiIndexImpl<fd::Comment> const comments;
    // The first flag puts Immutable before the sequence and the second before its element. The
    // last check sets only the second and gets SequenceOfImmutableDomainRoot.
    EXPECT_EQ(comments.generic_typeName(false, false), "Veltrane.metamodel.foundation.SequenceOfComment");
    EXPECT_EQ(comments.generic_typeName(true, true), "Veltrane.metamodel.foundation.ImmutableSequenceOfImmutableComment");
    EXPECT_EQ(Q5X::MultiIndexImpl<fd::DomainRoot>().generic_typeName(false, true),
              "Veltrane.metamodel.foundation.SequenceOfImmutableDomainRoot");
}

// Holds the package and its state as two separate targets, because the table functions are called
// on either one. The log records which operations a call reached.
class Dispatch : public ::testing::Test {
public:
    Model model = standin::createModel(false);
    Deviant d = model.getDeviant();
    fd::Comment owner = fd::Comment::create(model);
    Log log;
    PackageState state{log};
    PackageIdentity package{state, log};
    // The tables take any class object, so both targets are kept as pointers to that level. They
    // point into the members above and therefore have to be declared after them.
    ClassObjectIntf* object = asLevel<ClassObjectIntf>(&package);
    ClassObjectIntf* stateObject = asLevel<ClassObjectIntf>(&state);
};

// What the deviant views rely on: the association-form getter runs on the
// state, which answers its storage.
TEST_F(Dispatch, GetMultiValuedCallsTheGetterOfTheSameNameOnTheState)
{
    Q5X::SequenceRef const comments =
        fi::ElementIntf::sIntrospectiveMethods.getMultiValued(stateObject, d, 1, false);
    // The same pointer, so the caller gets the state's own storage and not a copy: changes made
    // through it change the state.
    EXPECT_EQ(comments.get(), state.commentStorage());
    EXPECT_EQ(log, (Log{"getOwnedComments"}));
    // Emptied so that the next comparison sees only the second call. The id is 1 again, but in
    // Package's table it leads to a different getter.
    log.clear();
    Q5X::SequenceRef const packaged = fi::PackageIntf::sIntrospectiveMethods.getMultiValued(stateObject, d, 1, false);
    EXPECT_EQ(packaged.get(), state.packagedElementStorage());
    EXPECT_EQ(log, (Log{"getPackagedElements"}));
}

TEST_F(Dispatch, GetOnlyMultiValuedAnswersTheTwinOnTheObject)
{
    // Called on the package instead of its state, the function answers a view. The view keeps the
    // table and the property id, 1 here, which is what it needs to find the storage later.
    Q5X::SequenceRef const view = fi::ElementIntf::sIntrospectiveMethods.getOnlyMultiValued(object, d, 1, false);
    auto const* deviantView = dynamic_cast<Q5X::GenericDeviantSequence const*>(view.get());
    ASSERT_NE(deviantView, nullptr);
    EXPECT_EQ(deviantView->table(), &fi::ElementIntf::sIntrospectiveMethods);
    EXPECT_EQ(deviantView->propertyId(), 1u);
}

TEST_F(Dispatch, SingleValuedFunctionsReachTheOwnerOperations)
{
    IntrospectiveMethods const& element = fi::ElementIntf::sIntrospectiveMethods;
    // Id 2 is the owner, which is stored as the container. The log shows the order: the state is
    // first fetched for writing at the Element level, and then the container is set on it.
    element.setOnlySingleValued(object, d, 2, Object(owner));
    EXPECT_EQ(log, (Log{"write Element", "setContainerQ5X"}));
    EXPECT_TRUE(element.hasSingleValued(object, d, 2));
    EXPECT_EQ(static_cast<void*>(element.getSingleValued(object, d, 2).get()), static_cast<void*>(owner.get()));
    // The reads above may have added entries of their own, so the log is emptied before the
    // removal is checked.
    log.clear();
    element.removeOnlySingleValued(object, d, 2);
    EXPECT_EQ(log, (Log{"write Element", "removeContainerQ5X"}));

    IntrospectiveMethods const& named = fi::NamedElementIntf::sIntrospectiveMethods;
    // Values pass through the table as general objects. The caller has to know the type and
    // convert back: property 1 is read as a String and property 2 as an Integer.
    named.setSingleValued(object, d, 1, Q5X::String("Name"));
    EXPECT_EQ(Q5X::String(named.getSingleValued(object, d, 1)).to_string(), "Name");
    named.setSingleValued(object, d, 2, Q5X::Integer(2));
    EXPECT_EQ(Q5X::Integer(named.getSingleValued(object, d, 2)).value(), 2);
}

TEST_F(Dispatch, IllegalObjectsAndIdsRaise)
{
    // A class object without the Element level. The functions accept it by type, so they have to
    // find out at run time that it does not fit.
    testsupport::TestClassObject notAnElement;
    IntrospectiveMethods const& element = fi::ElementIntf::sIntrospectiveMethods;
    IntrospectiveMethods const& named = fi::NamedElementIntf::sIntrospectiveMethods;
    expectRaises([&] { element.getSingleValued(&notAnElement, d, 2); }, "Element::getSingleValued on illegal object");
    // A null object is reported in the same way as one of the wrong class.
    expectRaises([&] { element.getMultiValued(nullptr, d, 1, false); }, "on illegal object");
    expectRaises([&] { element.getSingleValued(object, d, 7); }, "getSingleValued on illegal property with id 7");
    // Id 1 does exist in Element, but it is the multi-valued ownedComment, so the function for
    // single values rejects it just like the unknown id 7.
    expectRaises([&] { element.getSingleValued(object, d, 1); }, "illegal property with id 1");
    // Which ids are legal depends on the function too: setSingleValued takes id 1 of this same
    // table in the test above, while the Only form raises.
    expectRaises([&] { named.setOnlySingleValued(object, d, 1, Object()); }, "illegal property with id 1");
    // The package is an Element but not a Comment, so the object is rejected although the id and
    // the deviant are the same ones that work with Element's table.
    expectRaises([&] { fi::CommentIntf::sIntrospectiveMethods.getMultiValued(object, d, 1, false); },
                 "Comment::getMultiValued on illegal object");
    expectRaises([&] { fi::PackageIntf::sIntrospectiveMethods.getOnlyMultiValued(object, d, 9, false); },
                 "illegal property with id 9");
}

} // namespace foundation_tables_test
