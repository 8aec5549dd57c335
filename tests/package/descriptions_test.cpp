// The metaclass descriptions: the package table, the 50 property records,
// the class documentation, what creation hands to the runtime, the
// once-only update and the enumeration SampleTimeMode, as the package's
// start-up at load leaves them. What comes before and during that start-up
// is seen in a process of its own (fresh/descriptions_fresh_test.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/standin/MetaInspection.h"
#include "Q5X/DomainRegistry.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/standin/MetaInspection.h"
#include "Q5X/standin/RegistryHooks.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/PackageTables.h"
#include "metaclasses_table.h"
#include "records_table.h"

namespace descriptions_test {

namespace vc = Veltrane::metamodel::vlcomponent;
namespace ni = vc::NSInterface;
namespace nm = vc::NSImplementation;
using Q5X::Deviant;
using Q5X::IntrospectiveMethods;
using Q5X::MetaPropertyDescription;
using Q5X::MetaReference;
using Q5X::PackageTableGetter;
using Q5X::NSInterface::ClassIntf;
using Q5X::NSInterface::TypeIntf;

using metaclasses_table::kFnd;
using metaclasses_table::kMetaclasses;
using metaclasses_table::kQ5X;
using metaclasses_table::kVlc;
using metaclasses_table::Metaclass;

// Translates the record table's package tag into the getter function that descriptions store, so a
// reference's package can be compared by function address. The cases return directly, and a value
// outside the three falls through to null, which then fails against a real getter.
PackageTableGetter getterOf(records_table::PackageOf p)
{
    switch (p) {
    case records_table::kVlc: return kVlc;
    case records_table::kFnd: return kFnd;
    case records_table::kQ5X: return kQ5X;
    }
    return nullptr;
}

// The metaclasses are themselves objects in the meta registry, so their names, properties and
// literals are read in that registry's root deviant. Tests fetch it once and pass it to the
// accessors.
Deviant metaRoot() { return Q5X::DomainRegistry::instance().getMetaRegistry()->getRootDeviant(); }

// The descriptions as the start-up at load made them.
struct Descriptions : ::testing::Test {
    // A fatal failure in SetUp makes gtest skip the test body, so tests on this fixture can
    // dereference metaclasses without each repeating the start-up check.
    void SetUp() override { ASSERT_NE(nm::staticGetModelMeta(), nullptr) << "the package did not start up at load"; }
};

// Follows a reference the way its users must: call the getter for the package table, then index by
// type id. The bound comes first because the entries are a plain array; with a count of 18, id 17
// is still read and id 18 answers null. An entry inside the range can be null too, so callers test
// the result.
IntrospectiveMethods const* entryOf(MetaReference const& r)
{
    Q5X::PackageIntrospectiveMethods const* package = r.getter();
    return r.typeId < package->count ? package->entries[r.typeId] : nullptr;
}

// Taking the array by reference lets the compiler deduce N, so the whole block is scanned whatever
// its length and a resized block needs no change here.
template <std::size_t N>
bool allNull(void* const (&words)[N])
{
    for (void* w : words)
        if (w)
            return false;
    return true;
}

void expectReference(char const* what, MetaReference const& actual, records_table::Ref const& expected)
{
    // The trace adds the role, such as opposite or subsets, to a failure raised in this shared
    // helper; the caller's own trace adds the class or record name.
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.getter, getterOf(expected.package));
    EXPECT_EQ(actual.typeId, expected.typeId);
    EXPECT_EQ(actual.propertyId, expected.propertyId);
    // The reserved words are checked as well, so a reference whose initialiser has shifted by a
    // field shows up here even if its ids happen to agree.
    EXPECT_EQ(actual.reserved[0], nullptr);
    EXPECT_EQ(actual.reserved[1], nullptr);
}

// A one-entry list, or the empty one (count 0 and still an address).
void expectList(char const* what, std::uint32_t count, MetaReference const* list, records_table::Ref const& expected)
{
    SCOPED_TRACE(what);
    // An ASSERT in a helper leaves the helper alone, not the calling test. That is enough here,
    // since list[0] is read further down in this same function.
    ASSERT_NE(list, nullptr);
    // Type id 0 marks "no reference" in the expected records; slot 0 of the package table is null,
    // so no class of this package can be meant by it.
    if (expected.typeId == 0) {
        EXPECT_EQ(count, 0u);
        return;
    }
    ASSERT_EQ(count, 1u);
    expectReference(what, list[0], expected);
}

// Null and the empty string are different answers: a null expectation demands a null pointer, and
// an empty text in its place fails. Otherwise the characters are compared, not the addresses.
void expectText(char const* what, char const* actual, char const* expected)
{
    if (!expected) {
        EXPECT_EQ(actual, nullptr) << what;
        return;
    }
    ASSERT_NE(actual, nullptr) << what;
    EXPECT_STREQ(actual, expected) << what;
}

// ---------------------------------------------------------------------------

TEST(PackageTable, ListsTheReflectiveTablesByTypeIdAndTheThreeGettersNameTheirPackages)
{
    Q5X::PackageIntrospectiveMethods const& package = vc::sPackageIntrospectiveMethods;
    EXPECT_EQ(kVlc(), &package);
    EXPECT_EQ(kFnd(), &Veltrane::metamodel::foundation::sPackageIntrospectiveMethods);
    EXPECT_EQ(kQ5X(), &Q5X::sPackageIntrospectiveMethods);

    // Slots are addressed by type id, so a count of 18 covers ids 0 to 17. The first and last
    // slots are null and slot 15 belongs to the enumeration; a class must therefore sit at its own
    // id, not merely somewhere in the table.
    ASSERT_EQ(package.count, 18u);
    EXPECT_EQ(package.entries[0], nullptr);
    EXPECT_EQ(package.entries[17], nullptr);
    EXPECT_EQ(package.entries[15], &vc::sSampleTimeModeIntrospectiveMethods);
    for (Metaclass const& m : kMetaclasses) {
        SCOPED_TRACE(m.name);
        IntrospectiveMethods const& table = *m.table;
        EXPECT_EQ(package.entries[m.typeId], &table);
        // The link has to hold in both directions: the package finds the table by type id, and the
        // table leads back to the package.
        EXPECT_EQ(table.package, &package);
        EXPECT_EQ(metaclasses_table::functionsSet(table), metaclasses_table::kAllSet);
        ASSERT_NE(table.properties, nullptr);
        ASSERT_NE(table.superclass, nullptr);
        EXPECT_EQ(table.superclass->getter, m.superGetter);
        EXPECT_EQ(table.superclass->typeId, m.superTypeId);
        // Property id 0 says that the reference names a class as a whole. Real property ids start
        // at 1, which is why slot 0 of a class's property table is null.
        EXPECT_EQ(table.superclass->propertyId, 0u);
    }

    // The enumeration's table holds nothing but, once it exists, its metaclass.
    IntrospectiveMethods const& mode = vc::sSampleTimeModeIntrospectiveMethods;
    // The package lists this table at slot 15, yet the table has no link back and no functions, so
    // code that walks the entries must not treat slot 15 like a class.
    EXPECT_EQ(metaclasses_table::functionsSet(mode), metaclasses_table::kNoneSet);
    EXPECT_EQ(mode.properties, nullptr);
    EXPECT_EQ(mode.superclass, nullptr);
    EXPECT_EQ(mode.package, nullptr);
}

TEST_F(Descriptions, EveryRecordMatchesThePropertyTables)
{
    Deviant const d = metaRoot();
    // Indexed directly by type id, hence 18 counters for ids 0 to 17. A larger package needs a
    // larger vector here, or the increment below writes past its end.
    std::vector<unsigned> perClass(18, 0);
    for (records_table::ExpectedRecord const& e : records_table::kRecords) {
        SCOPED_TRACE(std::to_string(e.owner) + "." + e.name);
        IntrospectiveMethods const* table = vc::sPackageIntrospectiveMethods.entries[e.owner];
        ASSERT_NE(table, nullptr);
        // The expected id is used as the index and then compared with the id stored in the record,
        // so a record placed in the wrong slot is caught even when its contents are right.
        MetaPropertyDescription const* r = table->properties[e.id];
        ASSERT_NE(r, nullptr);
        // Counted before the opposite is examined, because records without one leave the loop body
        // early through continue and still belong in the total.
        ++perClass[e.owner];

        EXPECT_EQ(r->propertyId, e.id);
        EXPECT_STREQ(r->name, e.name);
        EXPECT_EQ(r->typeGetter, getterOf(e.typePackage));
        EXPECT_EQ(r->typeId, e.typeId);
        EXPECT_EQ(r->lowerBound, e.lower);
        EXPECT_EQ(r->upperBound, e.upper);
        // The expected low byte is built from the record's other facts: 0x20 is set in all cases,
        // 0x40 is added when the upper bound is not 1, and 0x08 when the property is composite. A
        // composite with an upper bound other than 1 gives 0x20 + 0x40 + 0x08 = 0x68, a plain
        // single one 0x20. Higher bits are masked off and not compared.
        unsigned const flags = 0x20u | (e.upper != 1 ? 0x40u : 0u) | (e.composite ? 0x08u : 0u);
        EXPECT_EQ(r->flags & 0xFFu, flags);
        EXPECT_EQ(r->visibility, e.visibility);
        expectText("default", r->defaultLiteral, e.defaultLiteral);
        expectText("documentation", r->documentation, e.documentation);
        expectText("association", r->associationName, e.associationName);
        expectText("implicit opposite", r->implicitOppositeName, e.implicitOppositeName);
        // The runtime blocks must still be null after start-up, so nothing may be stored in them
        // when the classes are created and updated.
        EXPECT_TRUE(allNull(r->runtime1) && allNull(r->runtime2) && allNull(r->runtime3));

        expectList("subsets", r->subsettedCount, r->subsetted, e.subsets);
        expectList("redefines", r->redefinedCount, r->redefined, e.redefines);
        EXPECT_EQ(e.composite, r->subsettedCount == 1) << "composite exactly where a containment union is subsetted";

        // Both ends of an association name each other, and each end's type
        // is the other end's class.
        EXPECT_EQ(r->hasOpposite, e.opposite.typeId != 0);
        // Type id 0 again means none. The getter must then be null as well, so a half-filled
        // opposite does not pass.
        if (e.opposite.typeId == 0) {
            EXPECT_EQ(r->opposite.getter, nullptr);
            continue;
        }
        expectReference("opposite", r->opposite, e.opposite);
        // Goes from this record to its opposite's class, then to the record at the opposite's
        // property id, and checks that this one names the starting owner and id. The ASSERTs guard
        // the pointers read next.
        IntrospectiveMethods const* other = entryOf(r->opposite);
        ASSERT_NE(other, nullptr);
        MetaPropertyDescription const* back = other->properties[r->opposite.propertyId];
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->hasOpposite);
        // The way back must lead to this package because the owners in the record table are looked
        // up in this package's own entries.
        EXPECT_EQ(back->opposite.getter, kVlc);
        EXPECT_EQ(back->opposite.typeId, e.owner);
        EXPECT_EQ(back->opposite.propertyId, e.id);
        EXPECT_EQ(back->typeId, e.owner);
        EXPECT_EQ(r->typeId, r->opposite.typeId);
        ASSERT_NE(r->property, nullptr);
        // The static records and the runtime objects are two separate descriptions of the same
        // link; this compares them, so a correct table with an unresolved runtime property still
        // fails.
        EXPECT_EQ(r->property->getOpposite(d).get(), back->property) << "the update resolves the opposite end";
    }
    // Ties the two expectation tables together: a record left out of the record table would go
    // unnoticed in the loop above, but leaves its class's counter below the declared property
    // count.
    for (Metaclass const& m : kMetaclasses)
        EXPECT_EQ(perClass[m.typeId], m.propertyCount) << m.name;
}

TEST_F(Descriptions, CreationHandsEachClassItsRecordsNamesAndFlagToTheRuntime)
{
    Deviant const d = metaRoot();
    for (Metaclass const& m : kMetaclasses) {
        SCOPED_TRACE(m.name);
        ClassIntf* const metaclass = m.slot();
        ASSERT_NE(metaclass, nullptr);
        // The slot is typed as a class and the table as a type, so the pointer is converted to the
        // common base before the two are compared.
        EXPECT_EQ(m.table->metaclass, static_cast<TypeIntf*>(metaclass));
        EXPECT_EQ(m.table->properties[0], nullptr);
        EXPECT_EQ(metaclass->getName(d).to_string(), m.name);
        EXPECT_EQ(metaclass->getQualifiedName(d).to_string(), std::string("Veltrane.metamodel.vlcomponent.") + m.name);
        // strcmp answers 0 on a match, so the expectation is true for VLDataAttribute and false
        // for the other metaclasses.
        EXPECT_EQ(metaclass->isAbstract(d), std::strcmp(m.name, "VLDataAttribute") == 0);

        auto owned = metaclass->getOwnedProperties(d);
        // The size is asserted first because the loop below reads by position up to the declared
        // count.
        ASSERT_EQ(owned.size(), static_cast<int>(m.propertyCount));
        // Property ids are one-based and the sequence is zero-based, so id 1 is found at position
        // 0. Comparing by position also fixes the order: the runtime must list a class's own
        // properties in id order.
        for (unsigned k = 1; k <= m.propertyCount; ++k)
            EXPECT_EQ(owned.at(static_cast<int>(k) - 1).get(), m.table->properties[k]->property) << k;

        // The update handed over the class's own table, which names the
        // superclass; a superclass of this package is resolved.
        EXPECT_EQ(standin::reflectiveTableOf(metaclass), m.table);
        // Just the superclasses of this package can be looked up in its entries by type id. For a
        // superclass from elsewhere, the package table test compares the getter and type id
        // instead.
        if (m.superGetter == kVlc) {
            EXPECT_EQ(static_cast<TypeIntf*>(metaclass->getSuperClass(d).get()),
                      vc::sPackageIntrospectiveMethods.entries[m.superTypeId]->metaclass);
        }
    }
}

TEST_F(Descriptions, ClassDocumentationIsHandedOverByteForByte)
{
    // The slot is kept as a function and called inside the loop, so the table holds no metaclass
    // pointer of its own and a missing metaclass is reported by the ASSERT.
    struct Case {
        nm::ClassSlot slot;
        char const* text; // null: no documentation
    };
    // The comparison is exact, so the spelling, the spaces before line breaks and the breaks
    // themselves are part of the expectation; tidying a text here alone makes the test fail.
    Case const cases[] = {
        {&nm::staticGetApplicationMeta,
         "The Package concept is used to represent a collection of models and namespaces (for data). For a "
         "standalone model, a package will contain only one model. However, for collection of models (e.g. "
         "either as model reference compostion or as represented on TKV canvas), the package can contain "
         "multiple models. Alternate words for Package could be \"Project\" or \"Application\". In other words, "
         "the Package is a collection of a model and its operating context."},
        {&nm::staticGetDataStoreMeta,
         "Represents a data store memory in a Veltrane model. \nImportant Note: The data-store presented in a "
         "component view are either\n- global data-stores in a Veltrane Model.\n- Data-store memory blocks that "
         "have a storage class define as e.g. exported global\n\nDataStores which are non-global or have auto "
         "storage class are considered internal to the component and not presented in this view. Note, other "
         "internal data like Block signals and Block states are also not presented in a component view."},
        {&nm::staticGetFactoryMeta, "Required by Q5X. Does not define any concept in this domain."},
        {&nm::staticGetDataPortMeta,
         "Corresponds to a Veltrane model's root inport or outport block. Source or sink for an external signal."},
        {&nm::staticGetClockMeta, nullptr},
        {&nm::staticGetSampleTimeMeta, nullptr},
    };
    for (Case const& c : cases) {
        auto const* metaclass = c.slot();
        ASSERT_NE(metaclass, nullptr);
        expectText(metaclass->getName(Deviant()).to_string().c_str(), standin::documentationOf(metaclass), c.text);
    }

    // The texts whose notes are the package's own: their first paragraph
    // and their paragraph count.
    struct Paragraphs {
        nm::ClassSlot slot;
        char const* first;
        int count;
    };
    Paragraphs const own[] = {
        {&nm::staticGetFunctionPortMeta, "Corresponds to a function-call port in the model. ", 4},
        {&nm::staticGetTaskMeta, "An abstract meta-class used to capture the deployment aspects of a rate group. ", 3},
    };
    for (Paragraphs const& p : own) {
        char const* documentation = standin::documentationOf(p.slot());
        ASSERT_NE(documentation, nullptr);
        std::string const text = documentation;
        // rfind with start position 0 can match at the very beginning alone, which makes it a
        // prefix test. The blank line is appended so that the first paragraph must end exactly
        // there, trailing space included.
        EXPECT_EQ(text.rfind(std::string(p.first) + "\n\n", 0), 0u) << text;
        // Counts separators plus one: three blank-line breaks give four paragraphs. The search
        // resumes two characters on, so one pair of newlines is not counted twice.
        int paragraphs = 1;
        for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2))
            ++paragraphs;
        EXPECT_EQ(paragraphs, p.count) << text;
    }
}

TEST_F(Descriptions, UpdateActsOncePerProcess)
{
    // Fetched before the registry is made to answer empty, so the updates receive the same factory
    // as at start-up.
    Q5X::Factory const factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    // A further update would need the meta registry; while it answers empty
    // every update has to return at its flag.
    standin::metaRegistryEmpty() = true;
    // Raised texts are collected rather than asserted inside the loop. An early return there would
    // leave the registry answering empty for the tests that follow in the same process.
    std::vector<std::string> raised;
    for (Metaclass const& m : kMetaclasses) {
        std::string const text = testsupport::raisedText([&] { m.update(factory); });
        if (!text.empty())
            raised.push_back(std::string(m.name) + ": " + text);
    }
    standin::metaRegistryEmpty() = false;
    // gtest evaluates the streamed message on failure alone, and then the vector has at least one
    // element, so front() is not called on an empty one.
    EXPECT_TRUE(raised.empty()) << raised.front();
}

TEST_F(Descriptions, SampleTimeModeHoldsItsFiveLiteralsInOrderAndIsMadeOnce)
{
    Q5X::NSInterface::EnumerationIntf* const enumeration = nm::staticGetSampleTimeModeMeta();
    ASSERT_NE(enumeration, nullptr);
    EXPECT_EQ(vc::sSampleTimeModeIntrospectiveMethods.metaclass, static_cast<TypeIntf*>(enumeration));
    Deviant const d = metaRoot();
    EXPECT_EQ(enumeration->getName(d).to_string(), "SampleTimeMode");
    Q5X::Package const package = enumeration->getPackage(d);
    ASSERT_NE(package.get(), nullptr);
    // The membership is checked from the package's side too: the enumeration naming its package
    // does not by itself show that the package lists it.
    EXPECT_TRUE(package->getTypes(d).contains(Q5X::Type(Q5X::Enumeration(enumeration, d))));

    char const* const literals[] = {"PERIODIC", "APERIODIC", "CONSTANT", "CONTINUOUS", "INHERITED"};
    auto sequence = enumeration->getLiterals(d);
    ASSERT_EQ(sequence.size(), 5);
    // Read by position, since the order of the literals is part of what is fixed: PERIODIC must be
    // at 0 and INHERITED at 4. Each literal must also point back to this very enumeration.
    for (int i = 0; i < 5; ++i) {
        Q5X::EnumerationLiteral const literal = sequence.at(i);
        EXPECT_EQ(literal->getName(d).to_string(), literals[i]);
        EXPECT_EQ(literal->getEnumeration(d).get(), enumeration) << literals[i];
    }

    // A second creation returns before it touches the (here empty) handles.
    EXPECT_EQ(testsupport::raisedText([] { nm::staticCreateSampleTimeModeMeta(Q5X::Factory(), Q5X::Package()); }),
              "");
    // An unchanged pointer rules out a second enumeration, and a size still at 5 rules out the
    // literals having been appended again to the first, which would give 10.
    EXPECT_EQ(nm::staticGetSampleTimeModeMeta(), enumeration);
    EXPECT_EQ(enumeration->getLiterals(d).size(), 5);
}

} // namespace descriptions_test
