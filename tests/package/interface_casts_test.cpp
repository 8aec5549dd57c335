/*
 * Checks the interface casts of the package's model classes against tables written out by hand.
 * For each interface a list of rows is built, pairing a class record with the address its cast
 * must return; the list is then compared both with what cast answers and with the static table of
 * bases. Further tests cover records that must be refused, calls made through a second base, the
 * choice of a visit method, and the defaults a state inherits. The order of rows matters
 * throughout, because the same order decides which visitor entry wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageTestObjects.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"

namespace interface_casts_test {

using testsupport::assertionText;
using testsupport::raisedText;
using Q5X::CooperativeVisitor::internal::ClassInfo;
using Q5X::CooperativeVisitor::internal::LightVector;
using Q5X::CooperativeVisitor::internal::VisitTable;
using namespace testsupport;
namespace fnd = Veltrane::metamodel::foundation::NSInterface;
namespace q5x = Q5X::NSInterface;

// One row of a cast table: the record and the address the cast must answer.
struct Entry {
    // Used only in failure messages; the comparison rests on the two fields below.
    std::string name;
    ClassInfo info;
    // Untyped, so comparing it makes no pointer adjustment. Where a base lies at another offset in
    // the object, the caller must convert to that base first and only then to void.
    void const* expected;
};

// These three rows close every table and all expect the address of self unchanged, without a
// conversion to the base named in the row.
template <class I>
std::vector<Entry> tail(I const* self)
{
    return {{"Q5X ClassObjectIntf", q5x::ClassObjectIntf::classInfo(), self},
            {"Q5X ObjectIntf", q5x::ObjectIntf::classInfo(), self},
            {"Q5X ReferenceCountingIntf", Q5X::ReferenceCountingIntf::classInfo(), self}};
}

// The own record, then head, then the runtime's three interfaces.
template <class I>
std::vector<Entry> table(I const* self, std::vector<Entry> head)
{
    // The result has one row for the interface itself, those of head, and three from tail. An
    // interface with six further bases therefore gives 1 + 6 + 3 = 10 rows.
    std::vector<Entry> rows = {{"own", I::classInfo(), self}};
    rows.insert(rows.end(), head.begin(), head.end());
    for (Entry const& e : tail(self))
        rows.push_back(e);
    return rows;
}

// Each row casts to its address, and the interface's table lists exactly
// the rows, in order.
template <class I>
void expectCasts(char const* interfaceName, I const* self, std::vector<Entry> const& rows, std::size_t& total)
{
    SCOPED_TRACE(interfaceName);
    for (Entry const& row : rows)
        EXPECT_EQ(self->cast(row.info), row.expected) << row.name;
    auto const* meta = I::sClassMetaInfo;
    // A failed ASSERT leaves this helper but not the calling test. The rows are then missing from
    // total, so the sum checked at the end of the test fails as well. The size check also keeps
    // the loop below from indexing past the end of bases.
    ASSERT_NE(meta, nullptr);
    ASSERT_EQ(meta->bases.size(), rows.size());
    for (unsigned i = 0; i < rows.size(); ++i)
        EXPECT_EQ(meta->bases[i], rows[i].info) << "position " << i << ": " << rows[i].name;
    total += rows.size();
}

// Takes an untyped address and gives it to all five rows, so it suits only interfaces whose bases
// all answer with the same address as the object. The order runs from the most derived interface
// to the most general and must match the static table.
std::vector<Entry> dataAttributeHead(void const* self)
{
    return {{"VLDataAttributeIntf", vlc::VLDataAttributeIntf::classInfo(), self},
            {"PropertyIntf", fnd::PropertyIntf::classInfo(), self},
            {"TypedElementIntf", fnd::TypedElementIntf::classInfo(), self},
            {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), self},
            {"ElementIntf", fnd::ElementIntf::classInfo(), self}};
}

// Starts with the foundation's operation interface, not the package's interface of the same short
// name. The package's own record is added by table() or, for derived interfaces, by prepend().
std::vector<Entry> operationHead(void const* self)
{
    return {{"foundation OperationIntf", fnd::OperationIntf::classInfo(), self},
            {"NamespaceIntf", fnd::NamespaceIntf::classInfo(), self},
            {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), self},
            {"ElementIntf", fnd::ElementIntf::classInfo(), self}};
}

std::vector<Entry> packageableHead(void const* self)
{
    return {{"PackageableElementIntf", fnd::PackageableElementIntf::classInfo(), self},
            {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), self},
            {"ElementIntf", fnd::ElementIntf::classInfo(), self}};
}

// Puts the more derived rows of head in front of rest. Since head is taken by value, the caller's
// list is left alone.
template <class T>
std::vector<Entry> prepend(std::vector<Entry> head, T const& rest)
{
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

TEST(InterfaceCasts, EveryInterfaceCastsToItsOwnRecordAndEachBaseInTableOrder)
{
    std::size_t total = 0;

    TestModel model;
    vlc::ModelIntf const* m = &model;
    // The cast to the base has to come before the conversion to void, because it is the step that
    // moves the pointer to the second base. Converting m directly would give the address of the
    // first.
    void const* modelNamespace = static_cast<fnd::NamespaceIntf const*>(m);
    // If both addresses were equal, the row for the second table could not tell a right answer
    // from a wrong one.
    ASSERT_NE(modelNamespace, static_cast<void const*>(m));
    // Only NamespaceIntf expects the shifted address. NamedElementIntf and ElementIntf, which
    // follow it in the table, are answered with m again.
    expectCasts("ModelIntf", m,
                table(m, {{"ClassIntf", fnd::ClassIntf::classInfo(), m},
                          {"TypeIntf", fnd::TypeIntf::classInfo(), m},
                          {"PackageableElementIntf", fnd::PackageableElementIntf::classInfo(), m},
                          {"NamespaceIntf (second table)", fnd::NamespaceIntf::classInfo(), modelNamespace},
                          {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), m},
                          {"ElementIntf", fnd::ElementIntf::classInfo(), m}}),
                total);

    TestParameter parameter;
    TestDataStore dataStore;
    TestDataPort dataPort;
    TestInterRateData interRateData;
    expectCasts("ParameterIntf", static_cast<vlc::ParameterIntf const*>(&parameter),
                table<vlc::ParameterIntf>(&parameter, dataAttributeHead(&parameter)), total);
    expectCasts("DataStoreIntf", static_cast<vlc::DataStoreIntf const*>(&dataStore),
                table<vlc::DataStoreIntf>(&dataStore, dataAttributeHead(&dataStore)), total);
    expectCasts("DataPortIntf", static_cast<vlc::DataPortIntf const*>(&dataPort),
                table<vlc::DataPortIntf>(&dataPort, dataAttributeHead(&dataPort)), total);
    expectCasts("InterRateDataIntf", static_cast<vlc::InterRateDataIntf const*>(&interRateData),
                table<vlc::InterRateDataIntf>(&interRateData, dataAttributeHead(&interRateData)), total);

    TestVLDataAttribute attribute;
    std::vector<Entry> attributeHead = dataAttributeHead(&attribute);
    // The first row of the shared head is VLDataAttributeIntf itself, which table() already adds
    // as the own record. Leaving it in would list that record twice and make the sizes differ, 9
    // rows against 8.
    attributeHead.erase(attributeHead.begin());
    expectCasts("VLDataAttributeIntf", static_cast<vlc::VLDataAttributeIntf const*>(&attribute),
                table<vlc::VLDataAttributeIntf>(&attribute, attributeHead), total);

    TestOperation operation;
    TestRunnable runnable;
    TestFunctionPort functionPort;
    expectCasts("OperationIntf", static_cast<vlc::OperationIntf const*>(&operation),
                table<vlc::OperationIntf>(&operation, operationHead(&operation)), total);
    expectCasts("RunnableIntf", static_cast<vlc::RunnableIntf const*>(&runnable),
                table<vlc::RunnableIntf>(
                    &runnable, prepend({{"OperationIntf", vlc::OperationIntf::classInfo(), &runnable}},
                                       operationHead(&runnable))),
                total);
    // The longest chain with a single address: the own record, RunnableIntf, the package's
    // OperationIntf, four foundation rows and three runtime rows make 10.
    expectCasts("FunctionPortIntf", static_cast<vlc::FunctionPortIntf const*>(&functionPort),
                table<vlc::FunctionPortIntf>(
                    &functionPort, prepend({{"RunnableIntf", vlc::RunnableIntf::classInfo(), &functionPort},
                                            {"OperationIntf", vlc::OperationIntf::classInfo(), &functionPort}},
                                           operationHead(&functionPort))),
                total);

    TestFactory factory;
    TestSampleTime sampleTime;
    expectCasts("FactoryIntf", static_cast<vlc::FactoryIntf const*>(&factory),
                table<vlc::FactoryIntf>(&factory,
                                        {{"FactoryObjectIntf", q5x::FactoryObjectIntf::classInfo(), &factory}}),
                total);
    expectCasts("SampleTimeIntf", static_cast<vlc::SampleTimeIntf const*>(&sampleTime),
                table<vlc::SampleTimeIntf>(&sampleTime, {{"ElementIntf", fnd::ElementIntf::classInfo(), &sampleTime}}),
                total);

    TestApplication application;
    vlc::ApplicationIntf const* a = &application;
    // Here the roles are the reverse of the model's: NamespaceIntf shares the main address and
    // PackageableElementIntf is the base at a different one.
    void const* applicationPackageable = static_cast<fnd::PackageableElementIntf const*>(a);
    ASSERT_NE(applicationPackageable, static_cast<void const*>(a));
    expectCasts("ApplicationIntf", a,
                table(a, {{"DomainRootIntf", fnd::DomainRootIntf::classInfo(), a},
                          {"PackageIntf", fnd::PackageIntf::classInfo(), a},
                          {"NamespaceIntf", fnd::NamespaceIntf::classInfo(), a},
                          {"PackageableElementIntf (second table)", fnd::PackageableElementIntf::classInfo(),
                           applicationPackageable},
                          {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), a},
                          {"ElementIntf", fnd::ElementIntf::classInfo(), a}}),
                total);

    TestNamespace ns;
    vlc::NamespaceIntf const* n = &ns;
    void const* namespacePackageable = static_cast<fnd::PackageableElementIntf const*>(n);
    ASSERT_NE(namespacePackageable, static_cast<void const*>(n));
    // Two different records carry the name NamespaceIntf here. The package's is the own row, and
    // the foundation's is the third row; both expect the address n.
    expectCasts("NamespaceIntf", n,
                table(n, {{"PackageIntf", fnd::PackageIntf::classInfo(), n},
                          {"NamespaceIntf", fnd::NamespaceIntf::classInfo(), n},
                          {"PackageableElementIntf (second table)", fnd::PackageableElementIntf::classInfo(),
                           namespacePackageable},
                          {"NamedElementIntf", fnd::NamedElementIntf::classInfo(), n},
                          {"ElementIntf", fnd::ElementIntf::classInfo(), n}}),
                total);

    TestTask task;
    TestClock clock;
    expectCasts("TaskIntf", static_cast<vlc::TaskIntf const*>(&task),
                table<vlc::TaskIntf>(&task, packageableHead(&task)), total);
    expectCasts("ClockIntf", static_cast<vlc::ClockIntf const*>(&clock),
                table<vlc::ClockIntf>(&clock, packageableHead(&clock)), total);

    // Guards against a table that was skipped or cut short. The model gives 10, the four data
    // attributes 9 each, VLDataAttributeIntf and OperationIntf 8 each, RunnableIntf 9,
    // FunctionPortIntf 10, FactoryIntf and SampleTimeIntf 5 each, ApplicationIntf 10,
    // NamespaceIntf 9, TaskIntf and ClockIntf 7 each: 124 in all. Adding a base or an interface
    // changes this number.
    EXPECT_EQ(total, 124u);
}

// Records no table lists answer null: another package interface, the
// runtime's model interface (a package object is never a runtime model),
// and tags beyond any seen.
template <class I>
void expectMisses(char const* name, I const& object, ClassInfo const& sibling)
{
    SCOPED_TRACE(name);
    unsigned const packageDomain = I::classInfo().domainTag;
    // The last two rows fail at different levels: one has a known domain with a class tag out of
    // range, the other a domain tag that is itself out of range.
    ClassInfo const misses[] = {
        sibling,
        q5x::ModelIntf::classInfo(),
        {packageDomain, 100000},
        {100000, 1},
    };
    for (ClassInfo const& miss : misses)
        EXPECT_EQ(object.cast(miss), nullptr) << "record {" << miss.domainTag << ", " << miss.classTag << "}";
}

TEST(InterfaceCasts, RecordsNotListedAnswerNull)
{
    // The siblings are mostly close relatives, where a wrong answer is most likely. RunnableIntf
    // is asked for FunctionPortIntf, which lists it as a base: a cast answers towards the bases,
    // not towards an interface derived from its own.
    ClassInfo const clockInfo = vlc::ClockIntf::classInfo();
    expectMisses("ModelIntf", TestModel(), clockInfo);
    expectMisses("ParameterIntf", TestParameter(), vlc::DataStoreIntf::classInfo());
    expectMisses("DataStoreIntf", TestDataStore(), vlc::ParameterIntf::classInfo());
    expectMisses("DataPortIntf", TestDataPort(), vlc::InterRateDataIntf::classInfo());
    expectMisses("FunctionPortIntf", TestFunctionPort(), clockInfo);
    expectMisses("InterRateDataIntf", TestInterRateData(), vlc::DataPortIntf::classInfo());
    expectMisses("RunnableIntf", TestRunnable(), vlc::FunctionPortIntf::classInfo());
    expectMisses("VLDataAttributeIntf", TestVLDataAttribute(), vlc::ParameterIntf::classInfo());
    expectMisses("FactoryIntf", TestFactory(), clockInfo);
    expectMisses("SampleTimeIntf", TestSampleTime(), clockInfo);
    expectMisses("ApplicationIntf", TestApplication(), vlc::NamespaceIntf::classInfo());
    expectMisses("NamespaceIntf", TestNamespace(), vlc::ApplicationIntf::classInfo());
    expectMisses("TaskIntf", TestTask(), clockInfo);
    expectMisses("OperationIntf", TestOperation(), vlc::RunnableIntf::classInfo());
    expectMisses("ClockIntf", TestClock(), vlc::TaskIntf::classInfo());
}

TEST(InterfaceCasts, SecondTableEntryPointsWorkOnTheWholeObject)
{
    TestModel model;
    // The implicit conversion yields the pointer to the second base. A call through it must find
    // its way back to the start of the object, or the cast would answer with a shifted address.
    fnd::NamespaceIntf const* modelSecond = &model;
    EXPECT_EQ(modelSecond->cast(vlc::ModelIntf::classInfo()), static_cast<vlc::ModelIntf*>(&model));

    TestApplication application;
    fnd::PackageableElementIntf const* applicationSecond = &application;
    EXPECT_EQ(applicationSecond->cast(vlc::ApplicationIntf::classInfo()),
              static_cast<vlc::ApplicationIntf*>(&application));

    TestNamespace ns;
    fnd::PackageableElementIntf const* namespaceSecond = &ns;
    EXPECT_EQ(namespaceSecond->cast(vlc::NamespaceIntf::classInfo()), static_cast<vlc::NamespaceIntf*>(&ns));
    // Both calls are expected to raise, so the raised texts are compared. Equal texts show that
    // the route through the second base ends in the same implementation.
    EXPECT_EQ(raisedText([&] { namespaceSecond->getVexoName(false); }),
              raisedText([&] { static_cast<vlc::NamespaceIntf const&>(ns).getVexoName(false); }));
}

// Builds a visitor's table, indexed first by domain tag and then by class tag. An index needs a
// size one larger than itself, so a record {2, 5} grows the outer level to 3 and the inner one to
// 6 before the entry is written. Records of one domain share an inner table, so growing it for a
// later record must keep the earlier entries.
VisitTable visitTable(std::vector<std::pair<ClassInfo, unsigned>> const& entries)
{
    VisitTable table;
    for (auto const& [record, entry] : entries) {
        table.growTo(record.domainTag + 1);
        table[record.domainTag].growTo(record.classTag + 1);
        table[record.domainTag][record.classTag] = entry;
    }
    return table;
}

TEST(InterfaceCasts, VisitMethodTakesTheMostSpecificInterfaceTheVisitorHandles)
{
    TestSampleTime sampleTime;
    TestFunctionPort functionPort;
    TestModel model;
    vlc::ModelIntf const* m = &model;
    using Answer = std::pair<unsigned, void const*>;

    // With no domain in the table at all, the lookup must notice that every tag is out of range
    // and answer entry 0 with a null address.
    VisitTable const empty;
    EXPECT_EQ(sampleTime.getVisitMethod(empty), Answer(0, nullptr));
    EXPECT_EQ(m->getVisitMethod(empty), Answer(0, nullptr));

    // The visitor has no entry for SampleTimeIntf itself, so the search moves on to its base
    // ElementIntf and finds 7.
    VisitTable const elementOnly = visitTable({{fnd::ElementIntf::classInfo(), 7}});
    EXPECT_EQ(sampleTime.getVisitMethod(elementOnly), Answer(7, &sampleTime));

    // FunctionPortIntf has no entry of its own. Its bases are tried in table order, where
    // RunnableIntf comes before OperationIntf, so 5 wins although 6 was entered first.
    VisitTable const runnableAndOperation =
        visitTable({{vlc::OperationIntf::classInfo(), 6}, {vlc::RunnableIntf::classInfo(), 5}});
    EXPECT_EQ(functionPort.getVisitMethod(runnableAndOperation),
              Answer(5, static_cast<vlc::FunctionPortIntf const*>(&functionPort)));

    // NamespaceIntf stands before ElementIntf in the model's table, so 3 wins. Here the larger
    // entry is chosen and above it was the smaller, which shows that the value plays no part. The
    // address returned belongs to the matched base, so it is the shifted one.
    VisitTable const namespaceAndElement =
        visitTable({{fnd::NamespaceIntf::classInfo(), 3}, {fnd::ElementIntf::classInfo(), 2}});
    EXPECT_EQ(m->getVisitMethod(namespaceAndElement), Answer(3, static_cast<fnd::NamespaceIntf const*>(m)));
}

// A state keeps every default of its interface.
template <class I>
void expectStateDefaults(char const* name)
{
    SCOPED_TRACE(name);
    PackageTestState<I> state;
    // Calls go through the interface, so what is tested is the behaviour the state inherits from
    // it.
    I& object = state;
    // Two increments and one decrement would leave a counting object at 1, so the 0 below shows
    // that the calls have no effect.
    object.incRef();
    object.incRef();
    object.decRef();
    EXPECT_EQ(object.numRef(), 0);
    EXPECT_FALSE(object.deviant_isValid(Q5X::Deviant()));
    EXPECT_TRUE(object.getRootDeviant().isNull());
    EXPECT_EQ(object.internal_getDeviation(Q5X::Deviant()), nullptr);
    // Even the creating call answers null, so a state never gets a deviation of its own through
    // these defaults.
    EXPECT_EQ(object.internal_createDeviation(Q5X::Deviant()), nullptr);
    EXPECT_EQ(object.deviant_getCopyOfDeviation(Q5X::Deviant()), nullptr);
    std::string const header = std::string("Veltrane/metamodel/vlcomponent/NSInterface/Veltranemetamodelvlcomponent");
    // The name is part of the expected text and not just a label for messages. "ClockIntf" makes
    // it end in "VeltranemetamodelvlcomponentClockIntf:1", so each caller must spell the name
    // exactly as the interface does.
    EXPECT_EQ(raisedText([&] { object.getVexoName(true); }), assertionText("Internal Error", header + name + ":1"));
}

TEST(InterfaceDefaults, StatesCountNothingAreNeverValidAndHaveNoVexoName)
{
    // The same fifteen interfaces as in the cast test. Type and string are passed separately and
    // must agree, because nothing derives one from the other.
    expectStateDefaults<vlc::ModelIntf>("ModelIntf");
    expectStateDefaults<vlc::ParameterIntf>("ParameterIntf");
    expectStateDefaults<vlc::DataStoreIntf>("DataStoreIntf");
    expectStateDefaults<vlc::DataPortIntf>("DataPortIntf");
    expectStateDefaults<vlc::FunctionPortIntf>("FunctionPortIntf");
    expectStateDefaults<vlc::InterRateDataIntf>("InterRateDataIntf");
    expectStateDefaults<vlc::RunnableIntf>("RunnableIntf");
    expectStateDefaults<vlc::VLDataAttributeIntf>("VLDataAttributeIntf");
    expectStateDefaults<vlc::FactoryIntf>("FactoryIntf");
    expectStateDefaults<vlc::SampleTimeIntf>("SampleTimeIntf");
    expectStateDefaults<vlc::ApplicationIntf>("ApplicationIntf");
    expectStateDefaults<vlc::NamespaceIntf>("NamespaceIntf");
    expectStateDefaults<vlc::TaskIntf>("TaskIntf");
    expectStateDefaults<vlc::OperationIntf>("OperationIntf");
    expectStateDefaults<vlc::ClockIntf>("ClockIntf");
}

} // namespace interface_casts_test
