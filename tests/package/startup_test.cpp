/*
 * Checks the start-up of the vlcomponent package and the functions its configuration hands out.
 * Start-up has already run when the package was loaded, so the first tests read what it left
 * behind: the registered type names, the debug log and the module object list, which the whole
 * process shares. Later calls of initialize are measured against a snapshot of those records. A
 * failing start-up is played through in a child process with a record of its own. The
 * configuration tests put two ways of making a model through the same checks of identity, binding
 * and the assertion setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vlcomponent/StartUp.h"
#include "Q5X/Cleanup.h"
#include "Q5X/Deviant.h"
#include "Q5X/ModelCache.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/RegistryHooks.h"
#include "RaisedText.h"
#include "Veltrane/HostMetaModel.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "Veltrane/metamodel/vlcomponent/ModuleObjects.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/standin/HostHooks.h"

namespace startup_test {

using testsupport::assertionText;
using testsupport::raisedText;
using standin::TypeRegistration;
using Kind = standin::TypeRegistration::Kind;
using InfoKind = BRIX::TypeInfo::Kind;
namespace vlc = Veltrane::metamodel::vlcomponent;

constexpr char const* kPrefix = "Veltrane.metamodel.vlcomponent.";
constexpr char const* kStartUpLine = "Initializing the vlcomponent meta-registry.";

struct Expected {
    std::string name;
    Kind kind;
    InfoKind infoKind;
};

// The registration table: six names of the factory and the enumeration,
// then eight per metaclass in package type id order.
std::vector<Expected> expectedRegistrations()
{
    // The table comes to 6 + 15 * 8 = 126 entries, and their order matters because the test
    // compares position by position. Counting from 1, Model takes positions 7 to 14 and Parameter
    // starts at 15.
    std::vector<Expected> expected = {
        {"Factory", Kind::TypeInfo, InfoKind::Iterator},
        {"SampleTimeMode", Kind::MetaType, InfoKind::Enum},
        {"SampleTimeModeIterator", Kind::TypeInfo, InfoKind::Iterator},
        {"SampleTimeModeImmutableIterator", Kind::TypeInfo, InfoKind::Iterator},
        {"SequenceOfSampleTimeMode", Kind::TypeInfo, InfoKind::Sequence},
        {"ImmutableSequenceOfSampleTimeMode", Kind::TypeInfo, InfoKind::Sequence},
    };
    char const* const metaclasses[] = {"Model",   "Parameter",  "DataStore",   "DataPort",  "FunctionPort",
                                       "InterRateData", "Runnable", "VLDataAttribute", "Factory", "SampleTime",
                                       "Application",   "Namespace", "Task",       "Operation", "Clock"};
    // Each name becomes a std::string because "Immutable" + x would otherwise add two char
    // pointers, which does not compile.
    for (std::string const x : metaclasses) {
        expected.push_back({"Immutable" + x + "ImmutableIterator", Kind::TypeInfo, InfoKind::Iterator});
        expected.push_back({x + "ImmutableIterator", Kind::TypeInfo, InfoKind::Iterator});
        expected.push_back({"Immutable" + x + "Iterator", Kind::TypeInfo, InfoKind::Iterator});
        expected.push_back({x + "Iterator", Kind::TypeInfo, InfoKind::Iterator});
        expected.push_back({"ImmutableSequenceOfImmutable" + x, Kind::TypeInfo, InfoKind::Sequence});
        expected.push_back({"ImmutableSequenceOf" + x, Kind::TypeInfo, InfoKind::Sequence});
        expected.push_back({"SequenceOfImmutable" + x, Kind::TypeInfo, InfoKind::Sequence});
        expected.push_back({"SequenceOf" + x, Kind::TypeInfo, InfoKind::Sequence});
    }
    // The prefix goes on in one pass at the end, so the first entry becomes
    // "Veltrane.metamodel.vlcomponent.Factory".
    for (Expected& e : expected)
        e.name = kPrefix + e.name;
    return expected;
}

std::vector<TypeRegistration> packageRegistrations()
{
    std::vector<TypeRegistration> ours;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. Names of other packages drop out, the rest keep their order, and a name
    // registered twice stays in twice and upsets the size check.
    for (TypeRegistration const& r : standin::typeRegistrations())
        if (r.name.rfind(kPrefix, 0) == 0)
            ours.push_back(r);
    return ours;
}

long startUpLines()
{
    auto const& log = standin::HostHooks::debugLog();
    // Whole lines are compared, so lines that other code logs do not count.
    return std::count(log.begin(), log.end(), std::string(kStartUpLine));
}

TEST(StartUp, RegistersTheTypeNamesOnceInTableOrder)
{
    std::vector<TypeRegistration> const actual = packageRegistrations();
    std::vector<Expected> const expected = expectedRegistrations();
    // Guards the table itself before it is used as the yardstick. Both size checks must stop the
    // test, because the loop indexes the two vectors with the same i.
    ASSERT_EQ(expected.size(), 126u);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i + 1));
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].infoKind, expected[i].infoKind);
    }
}

TEST(StartUp, LoadLeavesOneLogLineAndTwoModuleObjectsNullModelFirst)
{
    EXPECT_EQ(startUpLines(), 1);
    BRIX::ModuleObjectDeleter const* list = vlc::moduleObjectDeleterInstance();
    // Must stop the test on failure, since entries 0 and 1 are read next. More than two entries
    // are accepted.
    ASSERT_GE(list->size(), 2u);
    EXPECT_EQ(list->heldPointer(0), nullptr);
    EXPECT_NE(list->heldPointer(1), nullptr);
}

TEST(StartUp, InitializeAfterLoadIsOnlyAFlagTest)
{
    // Sizes are compared with this snapshot rather than with fixed numbers, so the test holds
    // whatever ran earlier in the process.
    std::size_t const entries = vlc::moduleObjectDeleterInstance()->size();
    std::size_t const lines = standin::HostHooks::debugLog().size();
    std::size_t const registrations = standin::typeRegistrations().size();
    int const depth = Q5X::Cleanup::metaRegistrySectionDepth();

    EXPECT_TRUE(vlc::initialize());
    EXPECT_TRUE(vlc::initialize());

    EXPECT_EQ(vlc::moduleObjectDeleterInstance()->size(), entries);
    EXPECT_EQ(standin::HostHooks::debugLog().size(), lines);
    EXPECT_EQ(standin::typeRegistrations().size(), registrations);
    EXPECT_EQ(Q5X::Cleanup::metaRegistrySectionDepth(), depth);
}

// A start-up that throws closes the meta-registry section, reports the
// failure as it came, and refuses every later attempt. Runs in a child
// process, whose own start-up record stays untouched.
namespace failed {

// Counts across both attempts of the scenario; it is never reset, so the scenario can run only
// once per process.
int gMakerCalls = 0;

vlc::NSImplementation::InitializerClass* makeInitializer()
{
    ++gMakerCalls;
    return new vlc::NSImplementation::InitializerClass();
}

// Answers an empty text on success, otherwise a sentence naming the first check that failed. Plain
// text is used because a failed expectation inside the child would not count in the parent.
std::string scenario()
{
    vlc::NSImplementation::StartUpRecord record;
    int const depth = Q5X::Cleanup::metaRegistrySectionDepth();
    std::size_t const lines = standin::HostHooks::debugLog().size();

    // The flag is on for the first attempt only. Left on, it could make the retry fail for the
    // same cause as before and hide whether the retry is refused.
    standin::metaRegistryEmpty() = true;
    std::string const first = raisedText([&] { vlc::NSImplementation::runStartUp(record, &makeInitializer); });
    standin::metaRegistryEmpty() = false;
    if (first != assertionText(testsupport::kNullRef, "q5x/Model_h:84"))
        return "first start-up raised \"" + first + "\"";
    if (Q5X::Cleanup::metaRegistrySectionDepth() != depth)
        return "the meta-registry section was left open";
    // Neither the flag nor the initializer may be set after the failure, yet one log line has been
    // added: the attempt gets as far as logging before it throws.
    if (record.initialized || record.initializer || standin::HostHooks::debugLog().size() != lines + 1)
        return "the failed start-up left the wrong record";

    // Taken after the failed attempt, so anything that attempt added is part of the baseline and
    // only the retry is measured.
    std::size_t const entries = vlc::moduleObjectDeleterInstance()->size();
    std::string const second = raisedText([&] { vlc::NSImplementation::runStartUp(record, &makeInitializer); });
    // The text stops at the colon before the source line number, so the check holds wherever that
    // assertion sits. What follows the number must end in ": ", meaning an empty message. Reading
    // the last two characters cannot run out of range, because the prefix test comes first and
    // ends the condition on a mismatch.
    std::string const head =
        "Assertion failed: Internal Error at Veltrane/metamodel/vlcomponent/VeltranemetamodelvlcomponentInitialize:";
    if (second.rfind(head, 0) != 0 || second.substr(second.size() - 2) != ": ")
        return "the retry raised \"" + second + "\"";
    if (gMakerCalls != 1 || standin::HostHooks::debugLog().size() != lines + 1
        || vlc::moduleObjectDeleterInstance()->size() != entries)
        return "the retry ran start-up steps again";
    // The local record failed, but the process's record is a separate one and must still answer
    // true.
    if (!vlc::initialize())
        return "the process's own start-up no longer answers true";
    return "";
}

} // namespace failed

TEST(StartUpDeathTest, ThrowingStartUpIsNeverRetried)
{
    // In this style the child runs the test program anew, so it goes through its own load and
    // start-up before the scenario.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit skips static destructors and does not flush streams, hence the explicit flush. The
    // empty pattern accepts any output; the exit code alone decides, and the text on stderr tells
    // why it was 1.
    EXPECT_EXIT(
        {
            std::string const failure = failed::scenario();
            std::fputs(failure.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(failure.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Configuration, AnswersTheSameThreeFunctionsOnEveryCall)
{
    Q5X::MetaModelConfiguration const first = Veltrane_metamodel_vlcomponent_getConfiguration();
    Q5X::MetaModelConfiguration const second = Veltrane_metamodel_vlcomponent_getConfiguration();
    EXPECT_NE(first.createFactory, nullptr);
    EXPECT_NE(first.createModel, nullptr);
    // Only this function has a known address to compare with; the other two are checked for being
    // present and the same on both calls.
    EXPECT_EQ(first.getMetaModel, &Veltrane::NSImplementation::staticGetVeltraneMetaModel);
    EXPECT_EQ(first.createFactory, second.createFactory);
    EXPECT_EQ(first.getMetaModel, second.getMetaModel);
    EXPECT_EQ(first.createModel, second.createModel);
}

using ModelMaker = Q5X::Model (*)();

struct ModelMakerCase {
    char const* name;
    ModelMaker make;
};

// Filled during static initialization, so the configuration is asked for before main starts.
ModelMakerCase const kModelMakers[] = {
    {"configuration createModel", Veltrane_metamodel_vlcomponent_getConfiguration().createModel},
    {"FactoryIntf::createNewModel", &vlc::NSInterface::FactoryIntf::createNewModel},
};

TEST(Configuration, NewModelsAreDistinctAndBoundUnderTheirOwnUris)
{
    for (ModelMakerCase const& maker : kModelMakers) {
        SCOPED_TRACE(maker.name);
        // Both models are held until the end of the pass, so equal addresses could not come from a
        // freed object being reused.
        Q5X::Model const a = maker.make();
        Q5X::Model const b = maker.make();
        ASSERT_NE(a.get(), nullptr);
        ASSERT_NE(b.get(), nullptr);
        EXPECT_NE(a.get(), b.get());
        Q5X::String const uriA = a->getUri(a.getDeviant());
        Q5X::String const uriB = b->getUri(b.getDeviant());
        EXPECT_NE(uriA, uriB);
        // Compares addresses: the cache must give back the very model, not one that is merely
        // equal.
        EXPECT_EQ(Q5X::ModelCache::instance().lookup(uriA).get(), a.get());
        EXPECT_EQ(Q5X::ModelCache::instance().lookup(uriB).get(), b.get());
    }
}

TEST(Configuration, NewModelKeepsTheAssertionSettingAlsoWhenBindingFails)
{
    for (ModelMakerCase const& maker : kModelMakers) {
        // Two makers, two settings and two outcomes of the binding give eight cases.
        for (bool const setting : {true, false}) {
            for (bool const bindFails : {false, true}) {
                SCOPED_TRACE(std::string(maker.name) + (setting ? ", assertions on" : ", assertions off")
                             + (bindFails ? ", binding fails" : ""));
                // The call answers the previous setting, which is put back at the end of each pass
                // so that later tests see what they started with.
                bool const before = Q5X::DeviantAssertions::enableAssertions(setting);
                standin::bindModelFails() = bindFails;
                std::string const raised = raisedText([&] { maker.make(); });
                // Reset before the expectations, so that the simulated failure does not reach the
                // next case.
                standin::bindModelFails() = false;
                EXPECT_EQ(raised.empty(), !bindFails);
                // Must hold on the normal and on the throwing path, for both settings; testing one
                // setting alone would miss a maker that leaves a fixed value behind.
                EXPECT_EQ(Q5X::DeviantAssertions::sAssertionsEnabled, setting);
                Q5X::DeviantAssertions::enableAssertions(before);
            }
        }
    }
}

} // namespace startup_test
