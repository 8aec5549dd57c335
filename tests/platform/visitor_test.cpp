/*
 * Tests how classes get numeric tags, how names are bound to them, how the growing tables behave,
 * and how an object is cast or matched to a visit entry by tag. A ClassInfo pairs a domain tag
 * with a class tag, and each test interface lists those it answers to in describeCasts. The first
 * cast or visit builds the static ClassMetaInfo of a class from that list. Tags, bindings and
 * infos outlive a single test, so some tests measure from a starting point or need a class nothing
 * else has touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Q5X/Exception.h"
#include "Q5X/ReferenceCountingIntf.h"
#include "Q5X/standin/VisitorRegistry.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

// A named namespace: type names key the tags, and anonymous-namespace types of
// the same name in other test files would share them.
namespace visitor_test {

using namespace Q5X::CooperativeVisitor::internal;
using Q5X::ReferenceCountingIntf;

struct DomainA {};
struct DomainB {};
struct ClassP {};
struct ClassQ {};
struct ClassR {};

TEST(GetTag, DenseAndStablePerDomain)
{
    // The expected 1 and 2 hold because this is the first use of DomainA and tags are handed out
    // in call order; swapping these two calls would swap the tags.
    unsigned const p = GetTag(typeid(ClassP), typeid(DomainA));
    unsigned const q = GetTag(typeid(ClassQ), typeid(DomainA));
    EXPECT_EQ(p, 1u);
    EXPECT_EQ(q, 2u);
    EXPECT_EQ(GetTag(typeid(ClassP), typeid(DomainA)), p);
    EXPECT_EQ(GetTag(typeid(ClassQ), typeid(DomainA)), q);

    // Another domain counts on its own, whatever the classes.
    EXPECT_EQ(GetTag(typeid(ClassR), typeid(DomainB)), 1u);
    EXPECT_EQ(GetTag(typeid(ClassP), typeid(DomainB)), 2u);
    EXPECT_EQ(GetTag(typeid(ClassR), typeid(DomainA)), 3u);
}

TEST(GetTag, DomainTagsAreTagsInTheRootDomain)
{
    struct FreshDomain1 {};
    struct FreshDomain2 {};
    unsigned const d1 = GetTag(typeid(FreshDomain1), typeid(RootVisitationDomain));
    unsigned const d2 = GetTag(typeid(FreshDomain2), typeid(RootVisitationDomain));
    // The root domain is shared with other code that registers domains, so the first tag has no
    // fixed value; only the step of one between two new domains is certain.
    EXPECT_GE(d1, 1u);
    EXPECT_EQ(d2, d1 + 1);
    EXPECT_EQ(Q5X::q5xVisitationDomainTag(),
              GetTag(typeid(Q5X::VisitationDomain), typeid(RootVisitationDomain)));
    EXPECT_EQ(Q5X::makeQ5XClassInfo<ClassP>().domainTag, Q5X::q5xVisitationDomainTag());
}

TEST(BindTagToName, KeepsCallOrderAndLaterBindingWins)
{
    ClassInfo const clock{7, 3};
    ClassInfo const other{7, 4};
    // The log is kept across tests, so its old length is the base for the indices below.
    auto const before = standin::bindingLog().size();

    BindTagToName(clock, "test.visitor.ImmutableClock");
    BindTagToName(clock, "test.visitor.Clock");
    BindTagToName(other, "test.visitor.Clock");

    auto const& log = standin::bindingLog();
    ASSERT_EQ(log.size(), before + 3);
    EXPECT_EQ(log[before].first, "test.visitor.ImmutableClock");
    EXPECT_EQ(log[before + 1].first, "test.visitor.Clock");
    EXPECT_EQ(log[before + 1].second, clock);
    EXPECT_EQ(log[before + 2].second, other);

    // The log keeps all three calls while a lookup gives the latest binding: Clock goes from {7,
    // 3} to {7, 4}, and ImmutableClock keeps {7, 3}.
    ASSERT_NE(standin::lookupBinding("test.visitor.ImmutableClock"), nullptr);
    EXPECT_EQ(*standin::lookupBinding("test.visitor.ImmutableClock"), clock);
    ASSERT_NE(standin::lookupBinding("test.visitor.Clock"), nullptr);
    EXPECT_EQ(*standin::lookupBinding("test.visitor.Clock"), other);
    EXPECT_EQ(standin::lookupBinding("test.visitor.Unbound"), nullptr);

    EXPECT_THROW(BindTagToName(clock, nullptr), Q5X::Exception);
    EXPECT_EQ(standin::bindingLog().size(), before + 3);
}

// Counts its copies, to show that every append reallocates and copies all.
struct CopyCounted {
    static int copies;
    unsigned value = 0;
    CopyCounted() = default;
    explicit CopyCounted(unsigned v) : value(v) {}
    // Declaring this constructor keeps the class from getting an implicit move constructor, so
    // pushing a temporary is counted as a copy as well.
    CopyCounted(CopyCounted const& o) : value(o.value) { ++copies; }
    CopyCounted& operator=(CopyCounted const&) = default;
};
int CopyCounted::copies = 0;

TEST(LightVector, EveryAppendGrowsByExactlyOne)
{
    LightVector<CopyCounted> v;
    CopyCounted::copies = 0;
    for (unsigned i = 0; i < 5; ++i) {
        v.push_back(CopyCounted(i * 10));
        ASSERT_EQ(v.size(), i + 1);
    }
    // Append k copies k old elements and the new one: no spare capacity.
    EXPECT_EQ(CopyCounted::copies, 0 + 1 + 2 + 3 + 4 + 5);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(v[i].value, i * 10);
}

TEST(LightVector, GrowToFillsZerosAndNeverShrinks)
{
    LightVector<unsigned> v;
    v.push_back(7);
    // growTo takes a size, not an index: 4 makes indices 0 to 3 usable, keeps the 7 and fills the
    // rest with zeros.
    v.growTo(4);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], 7u);
    EXPECT_EQ(v[1], 0u);
    EXPECT_EQ(v[3], 0u);
    v.growTo(2);
    EXPECT_EQ(v.size(), 4u);

    // Rows survive the growth of the outer vector; copies are deep.
    VisitTable table;
    // The outer index is a domain tag and the inner one a class tag. Rows are grown one by one, so
    // row 2 has five entries while row 5 is still empty.
    table.growTo(3);
    table[2].growTo(5);
    table[2][4] = 9;
    table.growTo(6);
    ASSERT_EQ(table[2].size(), 5u);
    EXPECT_EQ(table[2][4], 9u);
    EXPECT_EQ(table[5].size(), 0u);
    VisitTable const copy = table;
    table[2][4] = 1;
    EXPECT_EQ(copy[2][4], 9u);
}

// Test interfaces: Base and Leaf in the runtime's domain, a second table in a
// domain of its own, and an object that carries it at a non-zero offset.
struct SideDomain {};

// The sizes are copied as numbers because info points to an object that is filled after the
// registrar has run; reading them through the pointer later would show the final sizes.
struct Registration {
    ClassMetaInfo* info;
    unsigned basesWhenRegistered;
    unsigned domainsWhenRegistered;
};
std::vector<Registration>& registrations()
{
    static std::vector<Registration> all;
    return all;
}
void recordRegistration(ClassMetaInfo* info)
{
    registrations().push_back({info, info->bases.size(), info->castIndex.size()});
}

// The counting methods never free anything, so objects can live on the stack or inside the
// fixture, and a stray call shows up in countCalls instead of ending a lifetime.
class TestBaseIntf : public ReferenceCountingIntf {
    Q5X_DECLARE_CAST_SUPPORT(TestBaseIntf)
public:
    // Casts and visits must leave counts alone.
    void incRef() override { ++countCalls; }
    void decRef() override { ++countCalls; }
    int countCalls = 0;
};

class TestLeafIntf : public TestBaseIntf {
    Q5X_DECLARE_CAST_SUPPORT(TestLeafIntf)
};

// Stands outside ReferenceCountingIntf and has its own domain tag, so finding it needs a second
// row in the cast index.
class SideTable {
public:
    virtual ~SideTable() = default;
    static ClassInfo const& classInfo()
    {
        static ClassInfo const info{GetTag(typeid(SideDomain), typeid(RootVisitationDomain)),
                                    GetTag(typeid(SideTable), typeid(SideDomain))};
        return info;
    }
    int marker = 0;
};

class TestTwoTableIntf : public TestBaseIntf, public SideTable {
    Q5X_DECLARE_CAST_SUPPORT(TestTwoTableIntf)
};

// Touched only by the test that builds its info through getVisitMethod.
class TestVisitFirstIntf : public TestBaseIntf {
    Q5X_DECLARE_CAST_SUPPORT(TestVisitFirstIntf)
};

ClassInfo const& TestBaseIntf::classInfo()
{
    static ClassInfo const info = Q5X::makeQ5XClassInfo<TestBaseIntf>();
    return info;
}
void TestBaseIntf::describeCasts(ClassMetaInfo& info)
{
    // List order is search order for visits: the class itself first, then its bases, the most
    // general last. castUnchanged fits because the first base shares the object's address.
    info.add(classInfo(), castUnchanged);
    info.add(ReferenceCountingIntf::classInfo(), castUnchanged);
}
ClassMetaInfoRegistrar TestBaseIntf::classMetaInfoRegistrar() { return recordRegistration; }

ClassInfo const& TestLeafIntf::classInfo()
{
    static ClassInfo const info = Q5X::makeQ5XClassInfo<TestLeafIntf>();
    return info;
}
void TestLeafIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), castUnchanged);
    info.add(TestBaseIntf::classInfo(), castUnchanged);
    info.add(ReferenceCountingIntf::classInfo(), castUnchanged);
}
ClassMetaInfoRegistrar TestLeafIntf::classMetaInfoRegistrar() { return recordRegistration; }

ClassInfo const& TestTwoTableIntf::classInfo()
{
    static ClassInfo const info = Q5X::makeQ5XClassInfo<TestTwoTableIntf>();
    return info;
}
void TestTwoTableIntf::describeCasts(ClassMetaInfo& info)
{
    // TestBaseIntf stands before SideTable and both before ReferenceCountingIntf, which decides
    // the winner when a table has entries for more than one.
    info.add(classInfo(), castUnchanged);
    info.add(TestBaseIntf::classInfo(), castUnchanged);
    // Needs a pointer change, as SideTable lies at an offset; castUnchanged would hand out the
    // object's start as if it were a SideTable.
    info.add(SideTable::classInfo(), castToSubobject<TestTwoTableIntf, SideTable>);
    info.add(ReferenceCountingIntf::classInfo(), castUnchanged);
}
ClassMetaInfoRegistrar TestTwoTableIntf::classMetaInfoRegistrar() { return nullptr; }

ClassInfo const& TestVisitFirstIntf::classInfo()
{
    static ClassInfo const info = Q5X::makeQ5XClassInfo<TestVisitFirstIntf>();
    return info;
}
void TestVisitFirstIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), castUnchanged);
    info.add(TestBaseIntf::classInfo(), castUnchanged);
    info.add(ReferenceCountingIntf::classInfo(), castUnchanged);
}
ClassMetaInfoRegistrar TestVisitFirstIntf::classMetaInfoRegistrar() { return nullptr; }

void setEntry(VisitTable& table, ClassInfo const& record, unsigned entry)
{
    // Tags are indices and growTo wants sizes, hence the + 1: a record {2, 4} needs 3 rows and 5
    // entries in row 2. As growTo never shrinks, entries for higher tags survive a later call with
    // lower ones.
    table.growTo(record.domainTag + 1);
    table[record.domainTag].growTo(record.classTag + 1);
    table[record.domainTag][record.classTag] = entry;
}

using Visit = std::pair<unsigned, void const*>;

class ClassMetaInfoTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(leaf.countCalls, 0);
        EXPECT_EQ(twoTable.countCalls, 0);
    }

    void const* start(void const* object) const { return object; }

    TestLeafIntf leaf;
    TestTwoTableIntf twoTable;
    ReferenceCountingIntf const& leafAsRci = leaf;
    ReferenceCountingIntf const& twoTableAsRci = twoTable;
    // The cast to SideTable must come before the conversion to void const*, for only the typed
    // cast applies the offset.
    void const* side = static_cast<SideTable const*>(&twoTable);
};

TEST_F(ClassMetaInfoTest, ListedRecordsCastToStartOrSubobject)
{
    // Without a real offset, a cast that forgot to adjust would still pass the SideTable case.
    ASSERT_NE(side, start(&twoTable));
    struct Case {
        ReferenceCountingIntf const* object;
        ClassInfo record;
        void const* expected;
    };
    Case const cases[] = {
        {&leaf, TestLeafIntf::classInfo(), &leaf},
        {&leaf, TestBaseIntf::classInfo(), &leaf},
        {&leaf, ReferenceCountingIntf::classInfo(), &leaf},
        {&twoTable, TestTwoTableIntf::classInfo(), &twoTable},
        {&twoTable, TestBaseIntf::classInfo(), &twoTable},
        {&twoTable, ReferenceCountingIntf::classInfo(), &twoTable},
        {&twoTable, SideTable::classInfo(), side},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.object->cast(c.record), c.expected)
            << "record {" << c.record.domainTag << ", " << c.record.classTag << "}";
    }
}

TEST_F(ClassMetaInfoTest, UnlistedAndUnknownRecordsCastToNull)
{
    unsigned const q5x = Q5X::q5xVisitationDomainTag();
    ClassInfo const records[] = {
        TestTwoTableIntf::classInfo(), // same domain, not a base of the leaf
        SideTable::classInfo(),        // a domain the leaf has no row for
        {q5x, 0},                      // inside the row, entry 0
        {q5x, 100000},                 // beyond any tag seen
        {100000, 1},                   // beyond any domain seen
    };
    for (ClassInfo const& record : records)
        EXPECT_EQ(leafAsRci.cast(record), nullptr) << "{" << record.domainTag << ", " << record.classTag << "}";
    EXPECT_EQ(twoTableAsRci.cast(TestLeafIntf::classInfo()), nullptr);
}

TEST_F(ClassMetaInfoTest, EmptyTableGivesNoVisitMethod)
{
    VisitTable const empty;
    EXPECT_EQ(leafAsRci.getVisitMethod(empty), Visit(0, nullptr));
    VisitTable unrelated;
    // Asks only for the class record and creates no object, so the class still has no info when
    // its own test begins.
    setEntry(unrelated, TestVisitFirstIntf::classInfo(), 4);
    EXPECT_EQ(twoTableAsRci.getVisitMethod(unrelated), Visit(0, nullptr));
}

TEST_F(ClassMetaInfoTest, MostSpecificEntryWinsWithItsCastPointer)
{
    VisitTable table;
    setEntry(table, ReferenceCountingIntf::classInfo(), 1);
    EXPECT_EQ(leafAsRci.getVisitMethod(table), Visit(1, &leaf));

    // Two entries now fit twoTable. SideTable is listed before ReferenceCountingIntf, so 2 wins
    // over 1, and the pointer is the SideTable part, not the start.
    setEntry(table, SideTable::classInfo(), 2);
    EXPECT_EQ(twoTableAsRci.getVisitMethod(table), Visit(2, side));

    setEntry(table, TestBaseIntf::classInfo(), 3);
    EXPECT_EQ(leafAsRci.getVisitMethod(table), Visit(3, &leaf));
    EXPECT_EQ(twoTableAsRci.getVisitMethod(table), Visit(3, &twoTable));

    setEntry(table, TestLeafIntf::classInfo(), 4);
    EXPECT_EQ(leafAsRci.getVisitMethod(table), Visit(4, &leaf));
    EXPECT_EQ(twoTableAsRci.getVisitMethod(table), Visit(3, &twoTable));
}

TEST_F(ClassMetaInfoTest, VisitBuildsMissingInfoBeforeSearchingBases)
{
    // Holds only if nothing has cast or visited this class before, since the info is a static of
    // the class.
    ASSERT_EQ(TestVisitFirstIntf::sClassMetaInfo, nullptr);
    TestVisitFirstIntf object;
    VisitTable table;
    setEntry(table, ReferenceCountingIntf::classInfo(), 5);
    EXPECT_EQ(static_cast<ReferenceCountingIntf const&>(object).getVisitMethod(table), Visit(5, &object));
    ASSERT_NE(TestVisitFirstIntf::sClassMetaInfo, nullptr);
    EXPECT_EQ(TestVisitFirstIntf::sClassMetaInfo->bases.size(), 3u);
    EXPECT_EQ(object.countCalls, 0);
}

TEST_F(ClassMetaInfoTest, InfoIsBuiltOnceAndRegisteredBeforeItIsFilled)
{
    leafAsRci.cast(ReferenceCountingIntf::classInfo());
    leafAsRci.cast(TestLeafIntf::classInfo());
    ClassMetaInfo const* info = TestLeafIntf::sClassMetaInfo;
    ASSERT_NE(info, nullptr);

    int registered = 0;
    for (Registration const& r : registrations()) {
        if (r.info == info) {
            ++registered;
            // Empty at registration: a registrar may keep the pointer but cannot yet read bases or
            // casts from it.
            EXPECT_EQ(r.basesWhenRegistered, 0u);
            EXPECT_EQ(r.domainsWhenRegistered, 0u);
        }
    }
    EXPECT_EQ(registered, 1);

    ASSERT_EQ(info->bases.size(), 3u);
    EXPECT_EQ(info->bases[0], TestLeafIntf::classInfo());
    EXPECT_EQ(info->bases[1], TestBaseIntf::classInfo());
    EXPECT_EQ(info->bases[2], ReferenceCountingIntf::classInfo());
}

} // namespace visitor_test
