/*
 * Checks how metaclasses are built from static tables, then the tags, factory and objects of the
 * meta registry, and finally the runtime's own tables. Construction runs in two steps: creating
 * makes the class and its properties, and updating resolves the references between them through
 * the tables. Updating therefore needs the metaclasses created and entered in those tables first.
 * A global pointer leads the table getter to the package table of the running fixture. The later
 * tests work on the registry itself, which is shared, so they compare with what was there before
 * or use a fresh package.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Q5X/DomainRegistry.h"
#include "Q5X/Initialize.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/MetaConstruction.h"
#include "Q5X/MetaTags.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/standin/MetaInspection.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/RegistryHooks.h"
#include "RaisedText.h"

namespace meta_test {

using testsupport::raisedText;

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::IntrospectiveMethods;
using Q5X::MetaPropertyDescription;
using Q5X::MetaReference;
using Q5X::Package;
using Q5X::PackageIntrospectiveMethods;
using Q5X::String;
using Q5X::NSInterface::ClassIntf;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::PropertyIntf;
using Q5X::NSInterface::TypeIntf;

// The common start of the messages raised by null object handles; tests append the site they
// expect.
std::string const kNullRef = "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at ";

// Switches a global test hook on for one scope, and off again even if the scope is left by a
// failed assertion. It ends with false, not with the earlier value, so scopes on the same hook
// must not be nested.
class HookScope {
public:
    explicit HookScope(bool& hook) : fHook(hook) { fHook = true; }
    ~HookScope() { fHook = false; }

private:
    bool& fHook;
};

// The meta factory and a fresh top-level package of the meta registry.
struct MetaFixture : ::testing::Test {
    // Runs for each test, so start-up is requested repeatedly within one process. The factory has
    // to be fetched after it, and the deviant is taken from the factory so that the package is
    // created in the registry's deviant.
    void SetUp() override
    {
        Q5X::initialize();
        factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
        d = factory.getDeviant();
        package = factory->createPackage(d);
        package->setName(d, String("testpkg"));
    }

    Q5X::Factory factory;
    Deviant d;
    Package package;
};

// Brings handles of different types to one base pointer type, so that their objects can be
// compared directly.
template <class H>
ClassObjectIntf* objectOf(H const& handle)
{
    return handle.get();
}

// ---------------------------------------------------------------------------
// Metaclass construction against a small package table:
//   1 A (superclass: the runtime's ClassObject)  2 B (superclass A)
//   3 an entry whose metaclass word stays null
// A: 1 "b" → B, opposite B.1; 2 "lost" → entry 3; 3 "label" → the runtime's
//    String; 4 "derived" subsets A.1 and an unknown class, redefines B.1;
//    5 "nowhere" → a getter without table, an out-of-range type
// B: 1 "a" → A, opposite A.1

PackageIntrospectiveMethods const* gTestPackage = nullptr;
// Records hold a plain function pointer and so cannot refer to a fixture. This getter goes through
// the global instead, which SetUp points at the current fixture's table; its answer may be
// followed only while that fixture lives.
PackageIntrospectiveMethods const* testPackage() { return gTestPackage; }
// Stands for a reference whose package has no table at all, which must end as an unset type.
PackageIntrospectiveMethods const* noPackage() { return nullptr; }
constexpr Q5X::PackageTableGetter kQ5X = &Q5X::get_Q5X_PackageIntrospectiveMethods;

// Starts from an all-zero record, so the property pointer, the opposite and the subset and
// redefinition lists are empty unless a test fills them. The id given has to equal the record's
// index in its class's array.
MetaPropertyDescription record(char const* name, Q5X::PackageTableGetter getter, std::uint32_t typeId, unsigned id)
{
    MetaPropertyDescription r{};
    r.name = name;
    r.typeGetter = getter;
    r.typeId = typeId;
    r.flags = Q5X::kPropertyDeclared;
    r.upperBound = 1;
    r.propertyId = id;
    return r;
}

// Holds all tables as members, so each test gets fresh ones and may damage them freely. Entry
// numbers, record ids and array positions have to agree, because the references are resolved by
// index.
struct MetaConstruction : MetaFixture {
    void SetUp() override
    {
        // The base part comes first, since creating the metaclasses needs its factory, deviant and
        // package.
        MetaFixture::SetUp();
        // Type 2 is found at entries[2], which is bTable. The opposite names type 2 and property
        // 1, which is b1 at bProps[1]; b1 points back in the same way.
        a1 = record("b", testPackage, 2, 1);
        a1.hasOpposite = true;
        a1.opposite = {testPackage, 2, 1, {}};
        a2 = record("lost", testPackage, 3, 2);
        a3 = record("label", kQ5X, 29, 3);
        a4 = record("derived", testPackage, 1, 4);
        // The count must match the array: the second of the two names type 7, which lies beyond
        // this table's 4 entries and should be dropped on update.
        a4.subsettedCount = 2;
        a4.subsetted = a4Subsets;
        a4.redefinedCount = 1;
        a4.redefined = a4Redefines;
        a5 = record("nowhere", noPackage, 1, 5);
        b1 = record("a", testPackage, 1, 1);
        b1.hasOpposite = true;
        b1.opposite = {testPackage, 1, 1, {}};

        aTable.properties = aProps;
        aTable.superclass = &aSuper;
        bTable.properties = bProps;
        bTable.superclass = &bSuper;
        // Done last, when the class tables already lead to their records and superclasses.
        gTestPackage = &table;
    }

    void createBoth()
    {
        // The count 6 is the highest record index, not the array length: slot 0 stays null, so
        // aProps has 7 elements. The class made is answered through the first argument.
        Q5X::staticCreateMetaClass(a, factory, package, aProps, 6, "A", "test.A", false, &aDoc);
        // Entering the metaclass here is what lets the update step find it. Without it, references
        // to this class would stay unset, as they do for entry 3.
        aTable.metaclass = a;
        Q5X::staticCreateMetaClass(b, factory, package, bProps, 1, "B", "test.B", true, &bDoc);
        bTable.metaclass = b;
    }

    // Call createBoth first. A refers to B's class and property and B refers to A's, so both must
    // exist before either is updated.
    void updateBoth()
    {
        Q5X::staticUpdateMeta(a, factory, package, aProps, 6, "A", "test.A", &aTable);
        Q5X::staticUpdateMeta(b, factory, package, bProps, 1, "B", "test.B", &bTable);
    }

    // The entry is used without a null check, so pass only ids that the runtime's table fills,
    // such as 13 or 29.
    static TypeIntf* runtimeType(unsigned id) { return Q5X::sPackageIntrospectiveMethods.entries[id]->metaclass; }
    // Works only after createBoth, which is what sets the record's property.
    TypeIntf* typeOf(MetaPropertyDescription const& r) const { return r.property->getType(d).get(); }

    MetaPropertyDescription a1, a2, a3, a4, a5, b1;
    MetaReference a4Subsets[2] = {{testPackage, 1, 1, {}}, {testPackage, 7, 1, {}}};
    MetaReference a4Redefines[1] = {{testPackage, 2, 1, {}}};
    // Record 6 is left out on purpose.
    MetaPropertyDescription* aProps[7] = {nullptr, &a1, &a2, &a3, &a4, &a5, nullptr};
    // Slot 0 is null and record 1 follows, so the count passed for this array is 1.
    MetaPropertyDescription* bProps[2] = {nullptr, &b1};
    // A superclass is a reference to a class alone, so its property id is 0.
    MetaReference aSuper{kQ5X, 13, 0, {}};
    MetaReference bSuper{testPackage, 1, 0, {}};
    // The three tables start zeroed. lostTable stays that way, which gives an entry that exists
    // but has no metaclass.
    IntrospectiveMethods aTable{}, bTable{}, lostTable{};
    IntrospectiveMethods* entries[4] = {nullptr, &aTable, &bTable, &lostTable};
    PackageIntrospectiveMethods table{entries, 4};
    char const* aDoc = "The class A.";
    // B has no documentation, so creation also has to cope with a null text.
    char const* bDoc = nullptr;
    ClassIntf* a = nullptr;
    ClassIntf* b = nullptr;
};

TEST_F(MetaConstruction, CreateFillsSlotFieldZeroAndPackageButResolvesNothing)
{
    createBoth();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getName(d).to_string(), "A");
    EXPECT_EQ(a->getQualifiedName(d).to_string(), "test.A");
    // The flag passed by createBoth is false for A and true for B.
    EXPECT_FALSE(a->isAbstract(d));
    EXPECT_TRUE(b->isAbstract(d));
    EXPECT_EQ(a->getPackage(d).get(), package.get());

    auto types = package->getTypes(d);
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.at(0).get(), static_cast<TypeIntf*>(a));
    EXPECT_EQ(types.at(1).get(), static_cast<TypeIntf*>(b));

    MetaPropertyDescription* const records[] = {&a1, &a2, &a3, &a4, &a5};
    auto owned = a->getOwnedProperties(d);
    // The count passed was 6, but the sixth record is null, so 5 properties are made and the gap
    // is skipped.
    ASSERT_EQ(owned.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // The property created is written back into its record; this is how the update step and
        // the tests reach it.
        PropertyIntf* property = records[i]->property;
        ASSERT_NE(property, nullptr) << records[i]->name;
        EXPECT_EQ(owned.at(i).get(), property);
        EXPECT_EQ(property->getName(d).to_string(), records[i]->name);
        EXPECT_EQ(property->getContainerQ5X(d).get(), static_cast<ClassObjectIntf*>(a));
        // Even "b", whose record already names type 2, has no type yet: references are left to the
        // update step.
        EXPECT_EQ(property->getType(d).get(), nullptr);
    }
    // Built from the class's qualified name and the property's own: "test.A" and "b".
    EXPECT_EQ(a1.property->getQualifiedName(d).to_string(), "test.A.b");
    EXPECT_NE(b1.property, nullptr);
    EXPECT_EQ(a1.property->getOpposite(d).get(), nullptr);
    EXPECT_EQ(a->getSuperClass(d).get(), nullptr);
}

TEST_F(MetaConstruction, UpdateResolvesTypesOppositesSubsetsAndSuperclasses)
{
    createBoth();
    updateBoth();
    EXPECT_EQ(typeOf(a1), static_cast<TypeIntf*>(b));
    EXPECT_EQ(typeOf(b1), static_cast<TypeIntf*>(a));
    // Opposites are resolved from both sides, each from its own record, so both directions are
    // checked.
    EXPECT_EQ(a1.property->getOpposite(d).get(), b1.property);
    EXPECT_EQ(b1.property->getOpposite(d).get(), a1.property);
    ASSERT_NE(typeOf(a3), nullptr);
    // The reference leads into another package's table, the runtime's, where entry 29 is the type
    // named String.
    EXPECT_EQ(typeOf(a3), runtimeType(29));
    EXPECT_EQ(typeOf(a3)->getName(d).to_string(), "String");

    auto subsetted = a4.property->getSubsettedProperties(d);
    ASSERT_EQ(subsetted.size(), 1); // the unknown class is left out
    EXPECT_EQ(subsetted.at(0).get(), a1.property);
    // Redefinition reaches across classes: this property belongs to A and redefines B's property
    // 1.
    auto redefined = a4.property->getRedefinedProperties(d);
    ASSERT_EQ(redefined.size(), 1);
    EXPECT_EQ(redefined.at(0).get(), b1.property);

    ASSERT_NE(a->getSuperClass(d).get(), nullptr);
    EXPECT_EQ(static_cast<TypeIntf*>(a->getSuperClass(d).get()), runtimeType(13));
    EXPECT_EQ(b->getSuperClass(d).get(), a);
    // Updating also ties the table to the class, so that the class can lead back to it.
    EXPECT_EQ(standin::reflectiveTableOf(a), &aTable);
    EXPECT_EQ(standin::reflectiveTableOf(b), &bTable);
}

TEST_F(MetaConstruction, UpdateLeavesUnresolvableWordsUnsetAndToleratesNulls)
{
    createBoth();
    updateBoth();
    EXPECT_EQ(typeOf(a2), nullptr); // the entry's metaclass word is null
    EXPECT_EQ(typeOf(a5), nullptr); // the getter answers no table

    // From here on, tables that resolved before are damaged and updated again. The getter now
    // answers a table, but type 99 is far past its count of 4.
    a5.typeGetter = testPackage;
    a5.typeId = 99; // past the table's count
    // Takes B's entry away altogether. That unsets the type and opposite of "b", both of which had
    // been resolved by the first update, so an update replaces old answers instead of keeping
    // them.
    entries[2] = nullptr;
    // Entry 3 has a table but no metaclass, so B loses the superclass it had.
    bSuper.typeId = 3;
    EXPECT_NO_THROW(updateBoth());
    EXPECT_EQ(typeOf(a5), nullptr);
    EXPECT_EQ(typeOf(a1), nullptr);
    EXPECT_EQ(a1.property->getOpposite(d).get(), nullptr);
    EXPECT_EQ(b->getSuperClass(d).get(), nullptr);

    // A null metaclass leaves nothing to update, and the call must simply return.
    EXPECT_NO_THROW(Q5X::staticUpdateMeta(nullptr, factory, package, aProps, 6, "A", "test.A", &aTable));
    // Null records and a null table are accepted for an existing class. The superclass and the
    // table set earlier are cleared.
    EXPECT_NO_THROW(Q5X::staticUpdateMeta(a, factory, package, nullptr, 6, "A", "test.A", nullptr));
    EXPECT_EQ(a->getSuperClass(d).get(), nullptr);
    EXPECT_EQ(standin::reflectiveTableOf(a), nullptr);
}

TEST_F(MetaConstruction, EmptyHandlesRaiseTheNullRefAssertion)
{
    ClassIntf* slot = nullptr;
    // Runs one creation and answers the text it raised. The slot is shared between the calls, so
    // it can be checked afterwards for traces of a failed one.
    auto create = [&](Q5X::Factory const& f, Package const& p) {
        return raisedText([&] { Q5X::staticCreateMetaClass(slot, f, p, bProps, 1, "B", "test.B", false, &bDoc); });
    };
    EXPECT_EQ(create(Q5X::Factory(), package), kNullRef + "q5x/Factory_h:84: ");
    // With a good factory the failure moves to the package handle, and the message carries that
    // handle's site.
    EXPECT_EQ(create(factory, Package()), kNullRef + "q5x/MPackage_h:86: ");
    EXPECT_EQ(slot, nullptr);
    // The failed calls must leave neither a class in the slot nor an entry in the package.
    EXPECT_EQ(package->getTypes(d).size(), 0);

    HookScope answersNull(standin::metaFactoryAnswersNull());
    // Now the handles passed in are good but the factory answers an empty one. Only the start of
    // the text is compared: rfind at position 0 answers 0 when the text begins with the given
    // string.
    EXPECT_EQ(create(factory, package).rfind(kNullRef, 0), 0u);
    EXPECT_EQ(slot, nullptr);
}

TEST_F(MetaConstruction, DestroyLeavesATombstoneOutOfItsPackage)
{
    createBoth();
    updateBoth();
    // Taken before the destruction because only the difference matters: leaving the package's list
    // should cost exactly one reference.
    int const count = a->numRef();
    Q5X::staticDestroyMeta(a, aProps, 6, "A", "test.A");

    EXPECT_TRUE(standin::isDestroyedMetaObject(a));
    EXPECT_FALSE(a->deviant_isValid(d));
    EXPECT_EQ(a->getName(d).to_string(), "A"); // still allocated, still answering
    // Destroying the class destroys its properties with it, and they too stay readable through
    // their records.
    EXPECT_TRUE(standin::isDestroyedMetaObject(a1.property));
    EXPECT_FALSE(a1.property->deviant_isValid(d));
    EXPECT_EQ(a->numRef(), count - 1); // only the package's count went
    auto types = package->getTypes(d);
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.at(0).get(), static_cast<TypeIntf*>(b));
    EXPECT_FALSE(standin::isDestroyedMetaObject(b));

    // Destroying again, or with nothing at all, must pass quietly, so callers need not remember
    // what is already gone.
    EXPECT_NO_THROW(Q5X::staticDestroyMeta(a, aProps, 6, "A", "test.A"));
    EXPECT_NO_THROW(Q5X::staticDestroyMeta(nullptr, nullptr, 0, nullptr, nullptr));
}

// ---------------------------------------------------------------------------
// Tags

TEST_F(MetaConstruction, TagsAreASetPerElementAndEveryApplicationIsLogged)
{
    createBoth();
    Q5X::ImmutableNamedElement const elementA(Q5X::Class(a, d));
    // The log is shared by all tests in the process, so the checks count from here.
    std::size_t const before = standin::tagLog().size();
    Q5X::applyTagToMetaElement("q5x_metaclass", elementA);
    Q5X::applyTagToMetaElement("q5x_metaclass", elementA);
    Q5X::applyTagToMetaElement("q5x_factory", elementA);
    EXPECT_EQ(standin::tagsOf(elementA), (std::set<std::string>{"q5x_factory", "q5x_metaclass"}));
    // Three applications give three entries, while the set holds two tags because one was applied
    // twice.
    ASSERT_EQ(standin::tagLog().size(), before + 3);
    EXPECT_EQ(standin::tagLog()[before + 1].tag, "q5x_metaclass");
    EXPECT_EQ(standin::tagLog()[before + 1].element, elementA.get());

    // An empty element is ignored and not logged.
    Q5X::applyTagToMetaElement("q5x_metaclass", Q5X::ImmutableNamedElement());
    EXPECT_EQ(standin::tagLog().size(), before + 3);
}

TEST_F(MetaConstruction, StaticApplyTagFindsTheElementByQualifiedNameInTheNamespace)
{
    createBoth();
    // The lookup takes a namespace, so the package is handed over at that level of its interface.
    auto* ns = static_cast<Q5X::NSInterface::NamespaceIntf*>(package.get());
    Q5X::staticApplyTag("q5x_metamodel", "testpkg", ns);
    // The qualified name has to match the one given at creation. The class is called test.B
    // although its package is named testpkg, so a name composed from the package would not find
    // it. The three calls reach the namespace itself, a class in it and a property of a class.
    Q5X::staticApplyTag("q5x_metaclass", "test.B", ns);
    Q5X::staticApplyTag("q5x_hide_in_vexo", "test.A.b", ns);
    EXPECT_EQ(standin::tagsOf(package.get()), std::set<std::string>{"q5x_metamodel"});
    EXPECT_EQ(standin::tagsOf(b), std::set<std::string>{"q5x_metaclass"});
    EXPECT_EQ(standin::tagsOf(a1.property), std::set<std::string>{"q5x_hide_in_vexo"});
    EXPECT_TRUE(standin::tagsOf(a).empty());

    std::size_t const before = standin::tagLog().size();
    // An unknown name and a null namespace both end without an entry and without raising.
    Q5X::staticApplyTag("q5x_metaclass", "test.Missing", ns);
    Q5X::staticApplyTag("q5x_metamodel", "testpkg", nullptr);
    EXPECT_EQ(standin::tagLog().size(), before);
}

// ---------------------------------------------------------------------------
// Meta factory and meta objects

using MetaObjects = MetaFixture;

TEST_F(MetaObjects, FactoryAnswersObjectsThatOutliveTheirCreationHandle)
{
    Q5X::NSInterface::EnumerationIntf* enumeration = nullptr;
    {
        Q5X::Enumeration const made = factory->createEnumeration(d);
        ASSERT_NE(made.get(), nullptr);
        // Keeps a raw pointer past the handle's scope. Using it below is sound only because
        // something other than the handle holds a reference, which the count of at least 1
        // confirms.
        enumeration = made.get();
    }
    EXPECT_GE(enumeration->numRef(), 1);
    EXPECT_TRUE(enumeration->deviant_isValid(d));
    EXPECT_NE(factory->createEnumerationLiteral(d).get(), nullptr);
    EXPECT_NE(factory->createPackage(d).get(), package.get());
}

TEST_F(MetaObjects, HookMakesTheFactoryAnswerEmptyHandles)
{
    // Set after the fixture has made its own package, which stays usable. From here the three
    // creating calls answer null handles, and the error appears on first use, with the site of the
    // handle's own type.
    HookScope answersNull(standin::metaFactoryAnswersNull());
    Package const p = factory->createPackage(d);
    Q5X::Enumeration const e = factory->createEnumeration(d);
    Q5X::EnumerationLiteral const l = factory->createEnumerationLiteral(d);
    EXPECT_EQ(raisedText([&] { p->getName(d); }), kNullRef + "q5x/MPackage_h:86: ");
    EXPECT_EQ(raisedText([&] { e->getName(d); }), kNullRef + "q5x/Enumeration_h:85: ");
    EXPECT_EQ(raisedText([&] { l->getName(d); }), kNullRef + "q5x/EnumerationLiteral_h:85: ");
}

TEST_F(MetaObjects, SequencesIgnoreDuplicatesAndAbsentRemovalsAndSettersAreOneSided)
{
    Q5X::Enumeration const e = factory->createEnumeration(d);
    // Setting the package changes the enumeration's end only. Callers who want both ends must also
    // append to the package's types, as done below.
    e->setPackage(d, package);
    EXPECT_EQ(e->getPackage(d).get(), package.get());
    EXPECT_EQ(package->getTypes(d).size(), 0); // the setter lists nothing

    Q5X::Sequence<Q5X::Type> const types = package->getTypes(d);
    types.append(Q5X::Type(e));
    // A second handle to the same object counts as a duplicate, so the list stays at 1.
    types.append(Q5X::Type(e));
    EXPECT_EQ(package->getTypes(d).size(), 1);

    // Keeps the handles so that single literals can be appended again or removed later.
    std::vector<Q5X::EnumerationLiteral> literals;
    for (char const* name : {"PERIODIC", "APERIODIC", "CONSTANT"}) {
        literals.push_back(factory->createEnumerationLiteral(d));
        literals.back()->setName(d, String(name));
        e->getLiterals(d).append(literals.back());
    }
    // The fourth append repeats the first literal, so 3 remain, in the order of their first
    // appending.
    e->getLiterals(d).append(literals[0]);
    auto const listed = e->getLiterals(d);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.at(2)->getName(d).to_string(), "CONSTANT");
    EXPECT_EQ(literals[0]->getEnumeration(d).get(), nullptr); // appending sets no back end

    Q5X::EnumerationLiteral const stranger = factory->createEnumerationLiteral(d);
    // The answer is the number removed: 0 for a literal that was never listed, 1 for the second
    // literal, which leaves 2.
    EXPECT_EQ(listed.remove(stranger), 0);
    EXPECT_EQ(listed.remove(literals[1]), 1);
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(listed->generic_typeName(false, false), "Q5X.SequenceOfEnumerationLiteral");
}

TEST_F(MetaObjects, AreValidInTheRegistryOnlyAndAnswerTheirFieldsInEveryDeviant)
{
    Q5X::Model const registry = Q5X::DomainRegistry::instance().getMetaRegistry();
    Q5X::Model const other = standin::createModel(true);
    EXPECT_TRUE(package.isValid());
    // The null deviant counts as valid too; the deviant of an unrelated model does not.
    EXPECT_TRUE(package->deviant_isValid(Deviant()));
    EXPECT_FALSE(package->deviant_isValid(other.getDeviant()));

    Q5X::Model const root = package->getRootModel(Deviant());
    EXPECT_EQ(root.get(), registry.get());
    // Asked in the null deviant, the answer still comes back in the registry's root deviant, so it
    // can be used as it is.
    EXPECT_EQ(root.getDeviant(), registry->getRootDeviant());
    EXPECT_EQ(package->getModelQ5X(d).get(), registry.get());

    Package const child = factory->createPackage(d);
    child->setName(d, String("child"));
    // Sets the child's end. The parent's list is filled separately in the next statement, because
    // neither call does the work of the other.
    child->setNestingPackage(d, package);
    package->getNestedPackages(d).append(child);
    EXPECT_EQ(child->getNestingPackage(d).get(), package.get());
    EXPECT_EQ(child->getContainerQ5X(d).get(), objectOf(package));
    // Follows the nesting: the parent's name, a dot and the child's.
    EXPECT_EQ(child->getQualifiedName(d).to_string(), "testpkg.child");

    child->setUri(d, String("q5x://domain/child"));
    // Written in d and read in the null deviant: the fields are not kept per deviant.
    EXPECT_EQ(child->getUri(Deviant()).to_string(), "q5x://domain/child");
    EXPECT_TRUE(child->hasUri(d));

    Q5X::Enumeration const e = factory->createEnumeration(d);
    package->getTypes(d).append(Q5X::Type(e));
    auto containees = package->getContaineeQ5Xs(d);
    // The nested package and the type are kept in different lists, and the containees join them.
    ASSERT_EQ(containees.size(), 2);
    EXPECT_EQ(containees.at(0).get(), objectOf(child));
    EXPECT_EQ(containees.at(1).get(), objectOf(e));
    // Removal through the joined view reaches the list the element came from, so the package's
    // types are empty afterwards. A second try answers 0.
    EXPECT_EQ(containees.remove(ClassObject(e)), 1);
    EXPECT_EQ(containees.remove(ClassObject(e)), 0);
    EXPECT_EQ(package->getTypes(d).size(), 0);
    EXPECT_EQ(package->getAppliedStereotypeInstances(d).size(), 0);
}

TEST_F(MetaObjects, DestroyUnlistsFromTheParentAndTheRegistryAndSparesTheContents)
{
    Q5X::Model const registry = Q5X::DomainRegistry::instance().getMetaRegistry();
    // The fixture's package is not listed in the registry by itself. It is added here so that its
    // destruction has an entry to take away.
    registry->getObjects(d).append(ClassObject(package));
    Package const child = factory->createPackage(d);
    child->setNestingPackage(d, package);
    package->getNestedPackages(d).append(child);
    Q5X::Enumeration const e = factory->createEnumeration(d);
    child->getTypes(d).append(Q5X::Type(e));

    child->destroy(d);
    // The handle still holds its pointer; the object behind it now answers as invalid.
    EXPECT_FALSE(child.isValid());
    EXPECT_EQ(package->getNestedPackages(d).size(), 0);
    // Destruction does not go down into the contents: the enumeration stays valid, and the
    // destroyed package still lists it.
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(child->getTypes(d).size(), 1);

    // Without this check the last line would also pass for a package that had never been listed.
    // The package is then destroyed twice, and the second call must do no harm.
    EXPECT_TRUE(registry->getObjects(d).contains(ClassObject(package)));
    package->destroy(d);
    package->destroy(d);
    EXPECT_FALSE(registry->getObjects(d).contains(ClassObject(package)));
}

// ---------------------------------------------------------------------------
// The runtime's own tables

TEST(RuntimePackageTable, ListsItsTypesAndStartUpGivesEachAMetaclass)
{
    Q5X::initialize();
    PackageIntrospectiveMethods const* runtime = Q5X::get_Q5X_PackageIntrospectiveMethods();
    ASSERT_EQ(runtime, &Q5X::sPackageIntrospectiveMethods);
    // Ids serve as indexes, so the count is one more than the highest id, 33. Most slots are empty
    // and have to be tested for null before use.
    ASSERT_EQ(runtime->count, 34u);
    struct Entry {
        unsigned id;
        char const* name;
    };
    Entry const listed[] = {{13, "ClassObject"}, {23, "FactoryObject"}, {28, "Boolean"},
                            {29, "String"},      {32, "Real"},          {33, "Integer"}};
    int present = 0;
    for (unsigned id = 0; id < runtime->count; ++id)
        present += runtime->entries[id] ? 1 : 0;
    // Together with the loop below, which finds all 6 listed ids filled, this proves that no other
    // slot is.
    EXPECT_EQ(present, 6);
    for (Entry const& e : listed) {
        IntrospectiveMethods const* table = runtime->entries[e.id];
        ASSERT_NE(table, nullptr) << e.id;
        ASSERT_NE(table->metaclass, nullptr) << e.id;
        EXPECT_EQ(table->metaclass->getName(Deviant()).to_string(), e.name);
        EXPECT_EQ(table->package, runtime);
    }
    EXPECT_EQ(runtime->entries[13], &ClassObjectIntf::sIntrospectiveMethods);
    EXPECT_EQ(runtime->entries[23], &Q5X::NSInterface::FactoryObjectIntf::sIntrospectiveMethods);
    // A plain data type has no property access functions. Callers must expect null here before
    // they call through the table.
    EXPECT_EQ(runtime->entries[29]->getSingleValued, nullptr);

    // cast answers an untyped pointer to the interface asked for, so the static_cast has to name
    // that same interface.
    auto* factoryObject = static_cast<ClassIntf*>(runtime->entries[23]->metaclass->cast(ClassIntf::classInfo()));
    ASSERT_NE(factoryObject, nullptr);
    EXPECT_EQ(static_cast<TypeIntf*>(factoryObject->getSuperClass(Deviant()).get()), runtime->entries[13]->metaclass);
}

TEST(ClassObjectTable, RecordsAreFilledAndTheContainerEndsResolved)
{
    Q5X::initialize();
    MetaPropertyDescription* const* records = ClassObjectIntf::sIntrospectiveMethods.properties;
    ASSERT_EQ(records[0], nullptr);
    // Ids run from 1 to 8 and equal the positions in the array, with slot 0 kept null.
    for (unsigned id = 1; id <= 8; ++id) {
        ASSERT_NE(records[id], nullptr);
        EXPECT_EQ(records[id]->propertyId, id);
        EXPECT_NE(records[id]->property, nullptr) << id;
    }
    EXPECT_FALSE(records[3]->isMultiValued());
    EXPECT_TRUE(records[4]->isMultiValued());
    // Property 3, the container, and property 4, the containees, are each other's opposite. This
    // holds only after start-up has resolved the references.
    EXPECT_EQ(records[3]->property->getOpposite(Deviant()).get(), records[4]->property);
    EXPECT_EQ(records[4]->property->getOpposite(Deviant()).get(), records[3]->property);
    // A container is itself a ClassObject, so the property's type is the class that owns it.
    EXPECT_EQ(records[3]->property->getType(Deviant()).get(), ClassObjectIntf::sIntrospectiveMethods.metaclass);
}

TEST_F(MetaObjects, ClassObjectTableDispatchesTheRuntimeFields)
{
    IntrospectiveMethods const& t = ClassObjectIntf::sIntrospectiveMethods;
    Package const child = factory->createPackage(d);
    ClassObjectIntf* o = child.get();

    // Writes property 3 through the table with a generic value. The checks read it back both
    // through the typed getter and through the table, so the two paths must reach the same field.
    t.setOnlySingleValued(o, d, 3, Q5X::Object(package));
    EXPECT_EQ(child->getContainerQ5X(d).get(), objectOf(package));
    EXPECT_EQ(Q5X::ClassObject(t.getSingleValued(o, d, 3)).get(), objectOf(package));
    EXPECT_TRUE(t.hasSingleValued(o, d, 3));
    t.removeOnlySingleValued(o, d, 3);
    EXPECT_FALSE(child->hasContainerQ5X(d));

    // Generic values are converted to the expected handle or string type by the caller; the table
    // does not know it.
    EXPECT_EQ(Q5X::Model(t.getSingleValued(o, d, 2)).get(), package->getRootModel(d).get());
    t.setSingleValued(o, d, 8, String("q5x://x"));
    EXPECT_EQ(String(t.getSingleValued(o, d, 8)).to_string(), "q5x://x");

    package->getNestedPackages(d).append(child);
    // Only the package's list was filled in the statement before, and property 4 shows it as 1
    // containee. Both multi-valued getters must agree on that.
    EXPECT_EQ(t.getMultiValued(package.get(), d, 4, false).size(), 1);
    EXPECT_EQ(t.getOnlyMultiValued(package.get(), d, 4, false).size(), 1);
    EXPECT_EQ(t.getMultiValued(package.get(), d, 5, false).size(), 0);

    // Property 4 exists but has many values, so asking for a single one raises like an unknown id.
    EXPECT_EQ(raisedText([&] { t.getSingleValued(o, d, 4); }),
              "Assertion failed: Q5X.ClassObject::getSingleValued on illegal property with id 4 at "
              "q5x/kernel/ClassObjectReflection:45: ");
    // Ids 0 and 9 lie just outside the range 1 to 8. An empty text would mean that nothing was
    // raised.
    EXPECT_NE(raisedText([&] { t.setOnlySingleValued(o, d, 0, Q5X::Object()); }), "");
    EXPECT_NE(raisedText([&] { t.getMultiValued(o, d, 9, false); }), "");
    // The id is good here, so the complaint must be about the null object.
    EXPECT_NE(raisedText([&] { t.getSingleValued(nullptr, d, 3); }).find("illegal object"), std::string::npos);

    IntrospectiveMethods const& f = Q5X::NSInterface::FactoryObjectIntf::sIntrospectiveMethods;
    EXPECT_NE(raisedText([&] { f.getSingleValued(factory.get(), d, 1); }).find("illegal property with id 1"),
              std::string::npos);
    // Both arguments are wrong for this table, since o is a package and id 1 was refused just
    // above. The text names the object, so the object is checked before the id.
    EXPECT_NE(raisedText([&] { f.getSingleValued(o, d, 1); }).find("illegal object"), std::string::npos);
}

} // namespace meta_test
