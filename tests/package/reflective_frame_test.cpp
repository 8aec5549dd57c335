// The frame of the reflective functions, in all 15 tables: the object
// check before anything else, the id-0 and undispatched-id answers, the
// guard that only setSingleValued holds, the conversions of single values,
// the multi-valued path with its one count and the object view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "vlcomponent/NSMetaRegistry/ChecksumFilter.h"
#include "vlcomponent/NSMetaRegistry/ReflectiveFrame.h"
#include "BRIX/bad_any_cast.h"
#include "BindingTestObjects.h"
#include "PackageTestObjects.h"
#include "Q5X/Cager.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "metaclasses_table.h"

namespace reflective_frame_test {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace ni = vlc::NSInterface;
namespace rf = vlc::NSImplementation::reflective;
using metaclasses_table::kMetaclasses;
using metaclasses_table::Metaclass;
using testsupport::assertionText;
using testsupport::raisedText;
using Q5X::Deviant;
using Q5X::IntrospectiveMethods;
using Q5X::Object;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;

// P is deduced, so the generated probes and the hand-written SampleTimeProbe both become the
// ClassObjectIntf pointer that the table functions take.
template <class P>
ClassObjectIntf* classObjectOf(P* p)
{
    return Q5X::convertPointer<ClassObjectIntf>(p);
}

// --- the 15 tables x 8 functions -------------------------------------------

struct Probe {
    // The test objects have unrelated types, one for each interface, so this base lets a test
    // choose one by class name at run time. The destructor must be virtual because makeProbe hands
    // a ProbeOf out as a unique_ptr to Probe.
    virtual ~Probe() = default;
    virtual ClassObjectIntf* object() = 0;
};
template <class I>
struct ProbeOf final : Probe {
    // The object is held by value, so the pointer from object() is good only while this ProbeOf
    // lives. The tests keep the owning unique_ptr in a local variable across their calls.
    testsupport::PackageTestObject<I> probe;
    ClassObjectIntf* object() override { return classObjectOf(&probe); }
};
template <class I>
std::unique_ptr<Probe> makeProbe()
{
    return std::make_unique<ProbeOf<I>>();
}

struct ClassProbe {
    char const* name;
    std::unique_ptr<Probe> (*make)();
};
// The names must be spelled as in kMetaclasses, because probeOf finds a row by comparing the two
// strings. A metaclass added there needs a row here as well.
ClassProbe const kProbes[] = {
    {"Model", &makeProbe<ni::ModelIntf>},
    {"VLDataAttribute", &makeProbe<ni::VLDataAttributeIntf>},
    {"Parameter", &makeProbe<ni::ParameterIntf>},
    {"DataStore", &makeProbe<ni::DataStoreIntf>},
    {"DataPort", &makeProbe<ni::DataPortIntf>},
    {"Operation", &makeProbe<ni::OperationIntf>},
    {"Runnable", &makeProbe<ni::RunnableIntf>},
    {"FunctionPort", &makeProbe<ni::FunctionPortIntf>},
    {"InterRateData", &makeProbe<ni::InterRateDataIntf>},
    {"Factory", &makeProbe<ni::FactoryIntf>},
    {"SampleTime", &makeProbe<ni::SampleTimeIntf>},
    {"Application", &makeProbe<ni::ApplicationIntf>},
    {"Namespace", &makeProbe<ni::NamespaceIntf>},
    {"Task", &makeProbe<ni::TaskIntf>},
    {"Clock", &makeProbe<ni::ClockIntf>},
};

std::unique_ptr<Probe> probeOf(std::string const& name)
{
    for (ClassProbe const& p : kProbes)
        if (name == p.name)
            return p.make();
    // ADD_FAILURE records the failure but does not leave the function, so a null pointer follows
    // it. The callers use the result without a check and rely on each name being found.
    ADD_FAILURE() << "no probe for " << name;
    return nullptr;
}

// What a function answers when it does not raise.
struct Answer {
    // The setters, the removers and getSingleValued leave both members at their defaults.
    // hasSingleValued fills only this one, and the two multi-valued functions fill only the
    // sequence.
    bool has = false;
    SequenceRef sequence;
};

// The three ways to answer an id that the table does not dispatch: raise an assertion that prints
// the id, return false, or return a null sequence handle. Id 0 is not covered by this, since all
// eight functions raise for it.
enum class Reports { kId, kFalse, kEmptySequence };

struct Function {
    char const* name;
    Reports undispatched;
    // One signature for all eight functions, so that the tests can loop over them. The setters are
    // given an empty Object; the loops pass only illegal objects, id 0 or undispatched ids, so
    // that value should never reach a typed setter.
    std::function<Answer(IntrospectiveMethods const&, ClassObjectIntf*, Deviant, unsigned)> call;
};

Function const kFunctions[] = {
    {"getSingleValued", Reports::kId,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.getSingleValued(o, d, id);
         return Answer{};
     }},
    {"hasSingleValued", Reports::kFalse,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         return Answer{t.hasSingleValued(o, d, id), {}};
     }},
    {"setSingleValued", Reports::kId,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.setSingleValued(o, d, id, Object());
         return Answer{};
     }},
    {"setOnlySingleValued", Reports::kId,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.setOnlySingleValued(o, d, id, Object());
         return Answer{};
     }},
    {"removeSingleValued", Reports::kId,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.removeSingleValued(o, d, id);
         return Answer{};
     }},
    {"removeOnlySingleValued", Reports::kId,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.removeOnlySingleValued(o, d, id);
         return Answer{};
     }},
    {"getMultiValued", Reports::kEmptySequence,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         // The last argument asks for the object view. It is true here and false for
         // getOnlyMultiValued, so both values meet the undispatched ids.
         return Answer{false, t.getMultiValued(o, d, id, true)};
     }},
    {"getOnlyMultiValued", Reports::kEmptySequence,
     [](IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         return Answer{false, t.getOnlyMultiValued(o, d, id, false)};
     }},
};

std::string siteOf(Metaclass const& m, int line)
{
    return std::string("Veltrane/metamodel/vlcomponent/NSMetaRegistry/Veltranemetamodelvlcomponent") + m.name +
           "Meta:" + std::to_string(line);
}
std::string qualifiedNameOf(Metaclass const& m) { return std::string("Veltrane.metamodel.vlcomponent.") + m.name; }

TEST(ReflectiveFrame, EveryTableRefusesAnIllegalObjectBeforeTheIdAndTheGuard)
{
    for (Metaclass const& m : kMetaclasses) {
        // The object must belong to a class other than the table's. A SampleTime serves for 14
        // tables, and the SampleTime table itself gets a Clock.
        std::unique_ptr<Probe> const wrong = probeOf(std::string(m.name) == "SampleTime" ? "Clock" : "SampleTime");
        std::string const illegal = assertionText("illegal object", siteOf(m, rf::kObjectLine));
        for (Function const& f : kFunctions) {
            SCOPED_TRACE(std::string(m.name) + "::" + f.name);
            // Id 0 and id 99 have answers of their own when the object is right. Getting the
            // illegal-object text for them too shows that the object is checked before the id.
            for (unsigned id : {0u, 1u, 99u}) {
                // The counter runs on through the whole process, so only differences from a value
                // taken here mean anything. setSingleValued is among the functions, which makes
                // the unchanged count show that the object check also precedes the guard.
                int const guards = Q5X::Cager::constructions();
                EXPECT_EQ(raisedText([&] { f.call(*m.table, nullptr, Deviant(), id); }), illegal) << id;
                EXPECT_EQ(raisedText([&] { f.call(*m.table, wrong->object(), Deviant(), id); }), illegal) << id;
                EXPECT_EQ(Q5X::Cager::constructions(), guards) << "no guard for an illegal object";
            }
        }
    }
}

TEST(ReflectiveFrame, EveryTableAnswersIdZeroAndUndispatchedIdsAsSpecified)
{
    bindingtest::TwoModels deviants;
    for (Metaclass const& m : kMetaclasses) {
        std::unique_ptr<Probe> const right = probeOf(m.name);
        for (Function const& f : kFunctions) {
            SCOPED_TRACE(std::string(m.name) + "::" + f.name);
            // For id 0 even hasSingleValued and the multi-valued pair raise, and the text carries
            // no id, unlike the one for undispatched ids below.
            EXPECT_EQ(raisedText([&] { f.call(*m.table, right->object(), deviants.child, 0); }),
                      assertionText(qualifiedNameOf(m) + "::" + f.name + " on illegal property",
                                    siteOf(m, rf::kPropertyLine)));
            // The message prints the unsigned id as a signed 32-bit number. So 2147483648, which
            // is 2 to the power of 31, reads -2147483648, and 4294967295 reads -1.
            struct Id {
                unsigned id;
                char const* printed;
            };
            // The first id past the table's last property: a propertyCount of 2 gives "3". The
            // string needs a name of its own because ids keeps only its c_str pointer.
            std::string const next = std::to_string(m.propertyCount + 1);
            Id const ids[] = {{m.propertyCount + 1, next.c_str()},
                              {99, "99"},
                              {2147483648u, "-2147483648"},
                              {4294967295u, "-1"}};
            for (Id const& id : ids) {
                SCOPED_TRACE(id.id);
                // Made anew for each id, so nothing is left over from the one before. After a
                // raise it still has its defaults, which look like a false or empty answer; that
                // is why those cases also expect the raised text to be empty.
                Answer answer;
                std::string const raised =
                    raisedText([&] { answer = f.call(*m.table, right->object(), deviants.child, id.id); });
                switch (f.undispatched) {
                case Reports::kId:
                    EXPECT_EQ(raised, assertionText(qualifiedNameOf(m) + "::" + f.name +
                                                        " on illegal property with id " + id.printed,
                                                    siteOf(m, rf::kPropertyLine)));
                    break;
                case Reports::kFalse:
                    EXPECT_EQ(raised, "");
                    EXPECT_FALSE(answer.has);
                    break;
                case Reports::kEmptySequence:
                    EXPECT_EQ(raised, "");
                    EXPECT_EQ(answer.sequence.get(), nullptr);
                    EXPECT_TRUE(answer.sequence.getDeviant().isNull()) << "the empty handle's deviant word is zero";
                    break;
                }
            }
        }
    }
}

// --- the guard, on a probe of SampleTime that overrides the typed setter ----

class SampleTimeProbe final : public testsupport::PackageTestState<ni::SampleTimeIntf> {
public:
    // The count is kept only to be read. Reaching zero deletes nothing, because the tests create
    // the probe on the stack.
    void incRef() override { ++fCount; }
    void decRef() override { --fCount; }
    int numRef() const override { return fCount; }
    Deviant getRootDeviant() const override { return {}; }
    bool deviant_isValid(Deviant) const override { return true; }

    vlc::SampleTimeMode getMode(Deviant) const override { return mode; }
    void setMode(Deviant, vlc::SampleTimeMode const& value) override { mode = value; }
    void setOnlyMode(Deviant, vlc::SampleTimeMode const& value) override { mode = value; }
    Q5X::Real getPeriod(Deviant) const override { return period; }
    void setPeriod(Deviant, Q5X::Real const& value) override
    {
        // The depth is taken before anything can raise, and the value is stored before the raise
        // as well. A failing call therefore still leaves both behind for the test to read.
        depthInSetter = Q5X::Cager::depth();
        period = value;
        if (throwInSetter)
            Q5X::raiseAt("tests/package/reflective_frame_test", 1, "setter failed");
    }

    ClassObjectIntf* object() { return classObjectOf(this); }

    vlc::SampleTimeMode mode;
    Q5X::Real period = 1.0;
    // -1 means that setPeriod has not run. A 0 would mean that it ran without a guard, so the two
    // cases stay apart.
    int depthInSetter = -1;
    bool throwInSetter = false;
    // Test-only rows read and write these.
    vlc::Runnable runnable;
    SequenceRef items;
    SequenceRef numbers;

private:
    int fCount = 0;
};

IntrospectiveMethods const& sampleTimeTable() { return ni::SampleTimeIntf::sIntrospectiveMethods; }

TEST(ReflectiveFrame, OnlySetSingleValuedHoldsTheGuardForTheWholeDispatch)
{
    SampleTimeProbe probe;
    IntrospectiveMethods const& t = sampleTimeTable();
    int const before = Q5X::Cager::constructions();
    // Id 2 is Period, whose setter records the guard depth.
    t.setSingleValued(probe.object(), Deviant(), 2, Q5X::Real(2.0));
    EXPECT_EQ(probe.depthInSetter, 1) << "held while the setter runs";
    EXPECT_EQ(Q5X::Cager::depth(), 0);
    EXPECT_EQ(Q5X::Cager::constructions(), before + 1);

    probe.throwInSetter = true;
    // The setter raises while the guard is held, so a depth of 0 afterwards shows that unwinding
    // released it.
    EXPECT_NE(raisedText([&] { t.setSingleValued(probe.object(), Deviant(), 2, Q5X::Real(3.0)); }), "");
    EXPECT_EQ(Q5X::Cager::depth(), 0) << "left with the exception";
    EXPECT_NE(raisedText([&] { t.setSingleValued(probe.object(), Deviant(), 0, Q5X::Real(3.0)); }), "");
    EXPECT_EQ(Q5X::Cager::depth(), 0);
    // The three guards are those of the successful call, the call whose setter raised and the call
    // with id 0.
    EXPECT_EQ(Q5X::Cager::constructions(), before + 3) << "also for id 0: the guard comes before the id";

    // The other seven make none.
    probe.throwInSetter = false;
    t.getSingleValued(probe.object(), Deviant(), 2);
    t.hasSingleValued(probe.object(), Deviant(), 2);
    // The one-sided calls use id 1 because only Mode has that pair. With id 2 they would raise,
    // and the exception would end the test before the count is compared.
    t.setOnlySingleValued(probe.object(), Deviant(), 1, vlc::SampleTimeMode(vlc::SampleTimeMode::CONSTANT));
    t.removeSingleValued(probe.object(), Deviant(), 2);
    t.removeOnlySingleValued(probe.object(), Deviant(), 1);
    t.getMultiValued(probe.object(), Deviant(), 2, true);
    t.getOnlyMultiValued(probe.object(), Deviant(), 2, true);
    EXPECT_EQ(Q5X::Cager::constructions(), before + 3);
}

// --- test-only rows over the probe ------------------------------------------

// id 1: a reference to a runnable; id 2: a counted sequence; id 3: a
// sequence of integers with its object view; id 4: a view that fails.
vlc::Runnable getRunnable(ni::SampleTimeIntf const& self, Deviant)
{
    // The cast is unchecked. TestFrame accepts the interface type, but its rows may be used only
    // with a SampleTimeProbe, here and in the accessors below.
    return static_cast<SampleTimeProbe const&>(self).runnable;
}
void setRunnable(ni::SampleTimeIntf& self, Deviant, vlc::Runnable const& r)
{
    auto& probe = static_cast<SampleTimeProbe&>(self);
    // The handle is stored before the raise, so after a failing call the probe still holds a count
    // on the runnable until someone clears the member.
    probe.runnable = r;
    if (probe.throwInSetter)
        Q5X::raiseAt("tests/package/reflective_frame_test", 2, "setter failed");
}
void removeRunnable(ni::SampleTimeIntf& self, Deviant) { static_cast<SampleTimeProbe&>(self).runnable = {}; }
SequenceRef getItems(ni::SampleTimeIntf& self, Deviant) { return static_cast<SampleTimeProbe&>(self).items; }
SequenceRef getNumbers(ni::SampleTimeIntf& self, Deviant) { return static_cast<SampleTimeProbe&>(self).numbers; }
// Raises whenever it is called, so a call with id 4 that succeeds proves that the view function
// was not run.
SequenceRef failingView(SequenceRef const&)
{
    Q5X::raiseAt("tests/package/reflective_frame_test", 3, "view failed");
}

using TestRows = rf::Rows<ni::SampleTimeIntf>;
// The position in the array is the property id, so the order must stay as it is. The empty first
// row takes up id 0, which is no property.
constexpr rf::Row<ni::SampleTimeIntf> kTestRows[] = {
    {},
    TestRows::required<&getRunnable, &setRunnable, &removeRunnable>(),
    TestRows::multi<&getItems, &getItems>(),
    TestRows::multi<&getNumbers, &getNumbers,
                    &rf::filteredView<Q5X::Integer, vlc::NSImplementation::kChecksumFilter>>(),
    TestRows::multi<&getItems, &getItems, &failingView>(),
};
// The site supplies the class name and place for assertion texts. It and the rows are constexpr
// because Frame takes them as template arguments.
constexpr rf::Site kTestSite{"Test.Probe", "tests/package/reflective_frame_test"};
using TestFrame = rf::Frame<ni::SampleTimeIntf, kTestRows, kTestSite>;

TEST(ReflectiveConversions, AReferenceOfAnotherClassOrNoneBecomesTheInvalidHandle)
{
    SampleTimeProbe probe;
    testsupport::TestRunnable runnable;
    testsupport::TestClock clock;
    Deviant const d;
    // The handle holds one count on the stack object, which is the 1 that the last checks of this
    // test expect.
    Object const ofRunnable(Q5X::convertPointer<Q5X::NSInterface::ObjectIntf>(&runnable), d);
    Object const ofClock(Q5X::convertPointer<Q5X::NSInterface::ObjectIntf>(&clock), d);

    TestFrame::setSingleValued(probe.object(), d, 1, ofRunnable);
    EXPECT_EQ(probe.runnable.get(), static_cast<ni::RunnableIntf*>(&runnable));
    EXPECT_EQ(TestFrame::getSingleValued(probe.object(), d, 1).get(), ofRunnable.get());
    TestFrame::setSingleValued(probe.object(), d, 1, ofClock);
    EXPECT_EQ(probe.runnable.get(), nullptr) << "a clock is no runnable";
    // The clock has already left the member null. A valid runnable is put back first, otherwise
    // the next check would pass even if the empty object changed nothing.
    probe.runnable = vlc::Runnable(&runnable, d);
    TestFrame::setSingleValued(probe.object(), d, 1, Object());
    EXPECT_EQ(probe.runnable.get(), nullptr) << "the empty object";
    EXPECT_EQ(TestFrame::getSingleValued(probe.object(), d, 1).get(), nullptr) << "null stays null";
    // Two different setters' worth of handles passed through the probe, and each was given back
    // when the next value replaced it.
    EXPECT_EQ(runnable.numRef(), 1) << "only ofRunnable holds it";
    EXPECT_EQ(clock.numRef(), 1);
}

TEST(ReflectiveConversions, FailuresOfTheConversionOrTheSetterPassAndLeaveCountsBalanced)
{
    // A Mode set with an integer lets the enumeration's cast failure through.
    SampleTimeProbe probe;
    Object const integer = Q5X::Integer(3);
    // The count is compared with this value and not with a fixed number, since the test does not
    // rely on how many holders a new value object has.
    int const held = integer.get()->numRef();
    // Id 1 is Mode. The exception must arrive with its own type, so the frame may not turn it into
    // an assertion of its own.
    EXPECT_THROW(sampleTimeTable().setSingleValued(probe.object(), Deviant(), 1, integer), BRIX::bad_any_cast);
    EXPECT_THROW(sampleTimeTable().setOnlySingleValued(probe.object(), Deviant(), 1, integer), BRIX::bad_any_cast);
    EXPECT_EQ(integer.get()->numRef(), held);
    EXPECT_EQ(Q5X::Cager::depth(), 0);

    // A setter that throws after taking the converted handle.
    testsupport::TestRunnable runnable;
    Object const value(Q5X::convertPointer<Q5X::NSInterface::ObjectIntf>(&runnable), Deviant());
    probe.throwInSetter = true;
    EXPECT_NE(raisedText([&] { TestFrame::setSingleValued(probe.object(), Deviant(), 1, value); }), "");
    // setRunnable stored the handle before it raised, so this count is the probe's and has to be
    // dropped first. What remains is the one of value; a 2 below would mean that the failed call
    // kept a handle.
    probe.runnable = {};
    EXPECT_EQ(runnable.numRef(), 1) << "the copy and the converted handle are gone";
    // The argument is a temporary copy that goes away with the statement, so the count is back at
    // 1 for the next check.
    EXPECT_THROW(sampleTimeTable().setSingleValued(probe.object(), Deviant(), 2, Object(value)), Q5X::Exception)
        << "a period from an object that is no value object";
    EXPECT_EQ(runnable.numRef(), 1);
}

TEST(ReflectiveMultiValued, TheResultHoldsOneCountAndTheArgumentDeviant)
{
    bindingtest::TwoModels deviants;
    SampleTimeProbe probe;
    auto* view = new bindingtest::ListView({});
    probe.items = SequenceRef(view, deviants.secondChild);
    // The handle in probe.items is the only holder. The counts below build on this 1, so the test
    // stops here if it is wrong.
    ASSERT_EQ(view->numRef(), 1);
    for (bool only : {false, true}) {
        // r is released at the end of each pass, so the second function starts from a count of 1
        // again and must reach 2 by itself.
        SequenceRef const r = only ? TestFrame::getOnlyMultiValued(probe.object(), deviants.child, 2, true)
                                   : TestFrame::getMultiValued(probe.object(), deviants.child, 2, true);
        EXPECT_EQ(r.get(), view) << "the flag changes nothing without an object view";
        // The getter returns a handle with secondChild, yet the result carries child, the deviant
        // the caller passed in.
        EXPECT_EQ(r.getDeviant(), deviants.child);
        EXPECT_EQ(view->numRef(), 2) << "retained once for the result";
    }
    EXPECT_EQ(view->numRef(), 1);

    // Only the true flag runs failingView. By then the getter's handle has been taken, so the
    // count check below shows that it is given back during unwinding.
    EXPECT_NE(raisedText([&] { TestFrame::getMultiValued(probe.object(), deviants.child, 4, true); }), "");
    EXPECT_EQ(view->numRef(), 1) << "released when the call fails";
    EXPECT_EQ(TestFrame::getMultiValued(probe.object(), deviants.child, 4, false).get(), view);

    // This drops the last counted handle on the list, so view must not be used after this line.
    probe.items = SequenceRef();
    std::string const nullSequence =
        assertionText(Q5X::kNullSequenceMessage, "q5x/kernel/containers/sequence/SequenceRef:108");
    // A row whose getter yields a null sequence raises, and the text names SequenceRef as the
    // place. This differs from an id without a multi-valued row, which quietly gives an empty
    // handle.
    EXPECT_EQ(raisedText([&] { TestFrame::getMultiValued(probe.object(), deviants.child, 2, false); }), nullSequence);
    EXPECT_EQ(raisedText([&] { TestFrame::getOnlyMultiValued(probe.object(), deviants.child, 2, false); }),
              nullSequence);
    EXPECT_TRUE(TestFrame::getMultiValued(probe.object(), deviants.child, 1, false).isNull())
        << "a single-valued id answers the empty handle";
    EXPECT_NE(raisedText([&] { TestFrame::getSingleValued(probe.object(), deviants.child, 2); }), "")
        << "a multi-valued id raises in the single-valued functions";
}

TEST(ReflectiveMultiValued, TheObjectViewShowsIntegersAsObjectsOnlyWhenAsked)
{
    bindingtest::TwoModels deviants;
    SampleTimeProbe probe;
    auto* numbers = new bindingtest::ListView({Q5X::makePrimitiveRef(Q5X::Integer(3)),
                                               Q5X::makePrimitiveRef(Q5X::Integer(0))});
    probe.numbers = SequenceRef(numbers, deviants.secondChild);

    // Without the flag the caller gets the stored list itself, marked with the deviant of the
    // call, just as for a row that has no view.
    SequenceRef const plain = TestFrame::getMultiValued(probe.object(), deviants.child, 3, false);
    EXPECT_EQ(plain.get(), numbers);
    EXPECT_EQ(plain.getDeviant(), deviants.child);

    // With the flag the result is a new sequence over the list, held by this handle alone. It
    // keeps secondChild, the deviant of the handle the getter returned, and not the child passed
    // in.
    SequenceRef const objects = TestFrame::getMultiValued(probe.object(), deviants.child, 3, true);
    ASSERT_NE(objects.get(), nullptr);
    EXPECT_NE(objects.get(), numbers);
    EXPECT_EQ(objects.get()->numRef(), 1);
    EXPECT_EQ(objects.getDeviant(), deviants.secondChild) << "the view keeps the typed handle's deviant";
    // The elements are read with the view's own deviant, not with the argument of the call.
    Deviant const d = objects.getDeviant();
    // The size is asserted first because positions 0 and 1 are read next. Both integers must
    // appear, the 0 included.
    ASSERT_EQ(objects->generic_size(d), 2);
    EXPECT_EQ(Q5X::Integer(Q5X::convertElement<Object>(objects->generic_at(d, 0))).value(), 3);
    EXPECT_EQ(Q5X::Integer(Q5X::convertElement<Object>(objects->generic_at(d, 1))).value(), 0);
}

} // namespace reflective_frame_test
