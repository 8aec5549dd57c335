/*
 * Checks the vlcomponent meta-package across its life: what creation leaves in it, which tags are
 * applied and in what order, and what initialize, terminate, create and destroy do to it. The
 * package sits in one process-wide slot, so the tests that run in the parent process only read it
 * or make calls that must leave it unchanged. Hooks that empty the meta registry or make it
 * read-only are switched back before the expectations run, as later tests share that registry.
 * Scenarios that really destroy the package run in death-test children and report through their
 * exit code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Q5X/DomainRegistry.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/MetaInspection.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/RegistryHooks.h"
#include "RaisedText.h"
#include "Veltrane/HostMetaModel.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/MetaPackage.h"
#include "vlcomponent/MetaSlots.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/standin/HostMetaModelHooks.h"

namespace meta_package_test {

using testsupport::assertionText;
using testsupport::kNullRef;
using testsupport::raisedText;
using Q5X::NSInterface::NamedElementIntf;
namespace vlc = Veltrane::metamodel::vlcomponent;
namespace impl = Veltrane::metamodel::vlcomponent::NSImplementation;

Q5X::Model metaRegistry() { return Q5X::DomainRegistry::instance().getMetaRegistry(); }
Q5X::Deviant metaRoot() { return metaRegistry()->getRootDeviant(); }
// Read afresh on each call, since terminate empties the slot and a later initialize fills it with
// another package.
Q5X::NSInterface::PackageIntf* slot() { return impl::staticGetVlcomponentMetaPackage(); }

// Calls the getter behind the slot type and widens the metaclass to a named element, the type in
// which the tag log is compared.
NamedElementIntf const* named(impl::ClassSlot metaclass) { return (*metaclass)(); }

// Keeps the order in which the package returns its types, so a comparison also checks creation
// order. Names are read in the deviant that the package handle carries.
std::vector<std::string> typeNames(Q5X::Package const& package)
{
    std::vector<std::string> names;
    for (Q5X::Type const type : package->getTypes(package.getDeviant()))
        names.push_back(type->getName(package.getDeviant()).to_string());
    return names;
}

// The enumeration SampleTimeMode comes first and the 15 metaclasses follow. The terminate scenario
// relies on that position: it drops the first entry to get what a recreated package must hold.
std::vector<std::string> const kCreationOrder = {
    "SampleTimeMode", "Model",         "VLDataAttribute", "Parameter",   "DataStore", "DataPort",
    "Operation",      "Runnable",      "FunctionPort",    "InterRateData", "Factory", "SampleTime",
    "Application",    "Namespace",     "Task",            "Clock",
};

TEST(MetaPackage, IsCreatedUnderTheHostsMetamodelPackageWithSixteenTypesInCreationOrder)
{
    ASSERT_NE(slot(), nullptr);
    Q5X::Package const package = vlc::MetaPackage();
    Q5X::Deviant const d = package.getDeviant();
    EXPECT_EQ(package.get(), slot());
    EXPECT_EQ(d, metaRoot());
    EXPECT_EQ(package->getName(d).to_string(), "vlcomponent");
    EXPECT_EQ(package->getUri(d), Q5X::DomainRegistry::instance().getDomainCanonicalUri("vlcomponent"));
    EXPECT_EQ(package->getNestingPackage(d).get(),
              Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage());
    EXPECT_EQ(typeNames(package), kCreationOrder);
}

// One expected tag: its name and the exact object it goes to, compared by address.
struct TagStep {
    char const* tag;
    NamedElementIntf const* element;
};

TEST(MetaPackage, AppliesTheSeventeenTagsInOrder)
{
    // The isFrame property is reached through index 3 of DataPort's property table. If that table
    // were reordered, another property would end up in the expected list.
    auto const* isFrame = static_cast<NamedElementIntf const*>(
        vlc::NSInterface::DataPortIntf::sIntrospectiveMethods.properties[3]->property);
    ASSERT_NE(isFrame, nullptr);
    NamedElementIntf const* const package = slot();
    char const* const metaclass = "q5x_metaclass";
    // Compared index by index, so the order here is part of the check. The factory metaclass is
    // listed twice, first as q5x_factory and then as a metaclass, which makes 17 applications on
    // 16 elements.
    std::vector<TagStep> const expected = {
        {metaclass, named(&impl::staticGetTaskMeta)},
        {"q5x_metamodel", package},
        {metaclass, named(&impl::staticGetDataPortMeta)},
        {"q5x_factory", named(&impl::staticGetFactoryMeta)},
        {metaclass, named(&impl::staticGetFactoryMeta)},
        {metaclass, named(&impl::staticGetOperationMeta)},
        {metaclass, named(&impl::staticGetNamespaceMeta)},
        {metaclass, named(&impl::staticGetFunctionPortMeta)},
        {metaclass, named(&impl::staticGetParameterMeta)},
        {metaclass, named(&impl::staticGetSampleTimeMeta)},
        {metaclass, named(&impl::staticGetRunnableMeta)},
        {"q5x_hide_in_vexo", isFrame},
        {metaclass, named(&impl::staticGetModelMeta)},
        {metaclass, named(&impl::staticGetInterRateDataMeta)},
        {metaclass, named(&impl::staticGetClockMeta)},
        {metaclass, named(&impl::staticGetVLDataAttributeMeta)},
        {metaclass, named(&impl::staticGetDataStoreMeta)},
    };
    // Everything of the package that could carry a tag.
    std::set<NamedElementIntf const*> ours = {named(&impl::staticGetApplicationMeta),
                                              impl::staticGetSampleTimeModeMeta()};
    // The two elements put in above must have no tag. With them in the set, a stray tag on either
    // one reaches the filtered list and shifts or lengthens the sequence.
    for (TagStep const& step : expected)
        ours.insert(step.element);

    std::vector<standin::TagApplication> applied;
    for (standin::TagApplication const& a : standin::tagLog())
        if (ours.count(a.element))
            applied.push_back(a);
    // Stops here when tags are missing, as the loop below indexes applied from 0 to 16. It also
    // rules out an empty list, for which the remainder check alone would pass.
    ASSERT_GE(applied.size(), expected.size());
    // Two full passes give 34 entries and a remainder of 0, while 18 entries would leave 1. Just
    // the first pass is compared tag by tag.
    EXPECT_EQ(applied.size() % expected.size(), 0u) << "an update applies all tags or none";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tag " + std::to_string(i + 1));
        EXPECT_EQ(applied[i].tag, expected[i].tag);
        EXPECT_EQ(applied[i].element, expected[i].element);
    }
    EXPECT_TRUE(standin::tagsOf(named(&impl::staticGetApplicationMeta)).empty());
    EXPECT_TRUE(standin::tagsOf(impl::staticGetSampleTimeModeMeta()).empty());
    EXPECT_EQ(standin::tagsOf(named(&impl::staticGetFactoryMeta)), (std::set<std::string>{"q5x_factory", metaclass}));
}

TEST(MetaPackage, ValueClassMetaClassIsTheSlotInTheMetaRegistryRoot)
{
    Q5X::ImmutableClass const clock = vlc::ImmutableClock::MetaClass();
    EXPECT_EQ(clock.get(), impl::staticGetClockMeta());
    EXPECT_EQ(clock.getDeviant(), metaRoot());
}

TEST(MetaPackage, CreateWithTheSlotSetDoesNothingWhateverItsArguments)
{
    Q5X::NSInterface::PackageIntf* const before = slot();
    // Both arguments are empty handles; with the slot filled, the call must return without raising
    // over them.
    EXPECT_EQ(raisedText([] { impl::staticCreateVlcomponentMetaPackage(Q5X::Factory(), Q5X::Package()); }), "");
    EXPECT_EQ(slot(), before);
}

TEST(MetaPackage, MetaModelIsTheSlotInTheGivenHandlesDeviantEvenForAnEmptyModel)
{
    Q5X::Model const other = standin::createModel(false);
    Q5X::Deviant const d = other->getRootDeviant();
    // The second handle has no model object and carries only a deviant, which shows that the
    // result takes its deviant from the handle and needs no model behind it.
    for (Q5X::Model const& model : {other, Q5X::Model(nullptr, d)}) {
        Q5X::Package const package = impl::staticGetVlcomponentMetaModel(model);
        EXPECT_EQ(package.get(), slot());
        EXPECT_EQ(package.getDeviant(), d);
    }
}

TEST(MetaPackage, AnEmptyMetaRegistryRaisesBeforeAnythingChanges)
{
    // Lambdas without captures convert to this plain function pointer, so the three entry points
    // fit in one table.
    struct Case {
        char const* name;
        void (*call)();
    };
    Case const cases[] = {
        {"initialize", [] { impl::staticInitializeVlcomponentMeta(); }},
        {"terminate", [] { impl::staticTerminateVlcomponentMeta(); }},
        {"MetaClass", [] { vlc::ImmutableClock::MetaClass(); }},
    };
    Q5X::NSInterface::PackageIntf* const before = slot();
    std::size_t const tags = standin::tagLog().size();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is global, so it is reset right after the call and before the slot and the log
        // are examined. raisedText turns the exception into text, which is why the reset is still
        // reached.
        standin::metaRegistryEmpty() = true;
        std::string const raised = raisedText(c.call);
        standin::metaRegistryEmpty() = false;
        EXPECT_EQ(raised, assertionText(kNullRef, "q5x/Model_h:84"));
        EXPECT_EQ(slot(), before);
        EXPECT_EQ(standin::tagLog().size(), tags);
    }
}

TEST(MetaPackage, DestroyOnAReadOnlyRegistryRaisesBeforeDestroyingAnything)
{
    Q5X::Deviant const d = metaRoot();
    Q5X::NSInterface::PackageIntf* const before = slot();
    standin::setReadOnly(d, true);
    // The write protection must stop the destroy at its start. A metaclass and the package are
    // both looked at afterwards, so a destroy that got partway through would show.
    std::string const raised = raisedText([] {
        impl::staticDestroyVlcomponentMetaPackage(Q5X::DomainRegistry::instance().getMetaRegistryFactory(),
                                                  Q5X::Package());
    });
    standin::setReadOnly(d, false);
    EXPECT_NE(raised, "");
    EXPECT_EQ(slot(), before);
    EXPECT_FALSE(standin::isDestroyedMetaObject(impl::staticGetModelMeta()));
    EXPECT_FALSE(standin::isDestroyedMetaObject(before));
}

// The scenarios below destroy the process's meta-package, so each runs in a
// child process.
namespace destroyed {

// Returns an empty string on success and otherwise the first failure, which is the form runInChild
// expects. The steps build on each other: terminate, access with an empty slot, terminate again,
// initialize.
std::string afterTerminate()
{
    // Saved before terminate, because the slots no longer lead to these objects afterwards. From
    // then on the pointers serve as keys for the hook and for the comparison with the new package.
    Q5X::NSInterface::PackageIntf* const old = slot();
    Q5X::NSInterface::ClassIntf* const oldModel = impl::staticGetModelMeta();
    impl::staticTerminateVlcomponentMeta();
    if (slot())
        return "terminate left the slot set";
    if (!standin::isDestroyedMetaObject(old) || !standin::isDestroyedMetaObject(oldModel))
        return "terminate left the package or a metaclass alive";
    std::string const raised = raisedText([] { vlc::MetaPackage(); });
    if (raised != assertionText(kNullRef, "q5x/MPackage_h:86"))
        return "MetaPackage() after terminate raised \"" + raised + "\"";
    std::string const again = raisedText([] {
        impl::staticTerminateVlcomponentMeta();
        impl::staticDestroyVlcomponentMetaPackage(Q5X::Factory(), Q5X::Package());
    });
    if (!again.empty())
        return "a second terminate raised \"" + again + "\"";

    // A new package and new metaclasses; the enumeration stays with the old one.
    impl::staticInitializeVlcomponentMeta();
    if (!slot() || slot() == old)
        return "initialize after terminate made no new package";
    // Skipping SampleTimeMode, the first of the 16 names, leaves the 15 metaclasses.
    std::vector<std::string> expected(kCreationOrder.begin() + 1, kCreationOrder.end());
    if (typeNames(vlc::MetaPackage()) != expected)
        return "the new package does not hold the 15 metaclasses alone";
    return "";
}

// Without a valid parent the package goes into the meta registry itself.
std::string withoutValidParent(Q5X::NSInterface::PackageIntf* (*replaceParent)())
{
    // The old package has to go first, since creation does nothing while the slot is filled. The
    // parent must be swapped before initialize, which gives the new package its place.
    impl::staticTerminateVlcomponentMeta();
    replaceParent();
    impl::staticInitializeVlcomponentMeta();
    if (!slot())
        return "no package was made";
    Q5X::Deviant const d = metaRoot();
    Q5X::Package const package(slot(), d);
    if (package->getModelQ5X(d).get() != metaRegistry().get())
        return "the package's model is not the meta registry";
    if (!metaRegistry()->getObjects(d).contains(Q5X::handle_cast<Q5X::ClassObject>(package)))
        return "the meta registry does not list the package";
    return "";
}

// _Exit ends the child without running static destructors or exit handlers, which would otherwise
// meet a destroyed or replaced meta-package. It need not flush streams either, hence the explicit
// fflush. The message goes to stderr, where the death test can show it when the exit code is 1.
void runInChild(std::string (*scenario)())
{
    std::string const failure = scenario();
    std::fputs(failure.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(failure.empty() ? 0 : 1);
}

} // namespace destroyed

TEST(MetaPackageDeathTest, TerminateThenInitializeMakesANewPackageWithoutTheEnumeration)
{
    // The threadsafe style starts the test binary again for the child instead of only forking, so
    // the child works on a meta-package of its own and the parent's stays intact.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(destroyed::runInChild(&destroyed::afterTerminate), testing::ExitedWithCode(0), "");
}

TEST(MetaPackageDeathTest, WithoutAValidParentThePackageLivesInTheMetaRegistry)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One child has the parent package cleared, the other gets an invalid one. They need separate
    // processes because the scenario starts by terminating an intact package. The empty pattern
    // accepts whatever is on stderr, so the exit code decides.
    EXPECT_EXIT(
        destroyed::runInChild([] { return destroyed::withoutValidParent(&standin::clearMetamodelMetaPackage); }),
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        destroyed::runInChild([] { return destroyed::withoutValidParent(&standin::installInvalidMetamodelParent); }),
        testing::ExitedWithCode(0), "");
}

} // namespace meta_package_test
