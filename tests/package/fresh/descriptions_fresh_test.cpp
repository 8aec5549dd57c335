// The metaclass descriptions in a process where nothing has created or
// updated them yet: this executable is built from the description sources
// and the package table alone, without the package's start-up. Each test
// checks that it finds the state it needs, as they share one process when
// the executable runs whole.
#include <gtest/gtest.h>

#include <string>

#include "RaisedText.h"
#include "metaclasses_table.h"
#include "Q5X/DomainRegistry.h"
#include "Q5X/Initialize.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/standin/MetaInspection.h"
#include "Q5X/standin/RegistryHooks.h"

namespace descriptions_fresh_test {

namespace vc = Veltrane::metamodel::vlcomponent;
namespace ni = vc::NSInterface;
namespace nm = vc::NSImplementation;
using testsupport::assertionText;
using testsupport::kNullRef;
using testsupport::raisedText;

using metaclasses_table::kMetaclasses;
using metaclasses_table::Metaclass;

// Brings up the runtime and makes a new package for each test that needs one. The order matters:
// initialize() comes before the registry is asked, and the package is made by the factory fetched
// just before. The descriptions sit in static slots and outlive a Runtime, so a later test can
// meet those made with an earlier test's package.
struct Runtime {
    Runtime()
    {
        Q5X::initialize();
        factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
        package = factory->createPackage(factory.getDeviant());
    }
    Q5X::Factory factory;
    Q5X::Package package;
};

// Looks at the slots in the metaclass table only. The enumeration has a slot of its own, which a
// test that depends on it must check separately.
bool nothingCreated()
{
    for (Metaclass const& m : kMetaclasses)
        if (m.slot())
            return false;
    return true;
}

// Compares addresses, not contents: a metaclass counts as updated once the very table of its
// interface is attached to it. Creation alone does not attach it, which the sibling check in the
// update test relies on.
bool updated(Q5X::NSInterface::ClassIntf* metaclass, Q5X::IntrospectiveMethods const& table)
{
    return standin::reflectiveTableOf(metaclass) == &table;
}

TEST(FreshDescriptions, NothingIsSetBeforeCreation)
{
    // The skip leaves the test body at once. State left by another test is not an error here, only
    // a reason why these checks would mean nothing.
    if (!nothingCreated() || nm::staticGetSampleTimeModeMeta())
        GTEST_SKIP() << "an earlier test of this process created descriptions";
    for (Metaclass const& m : kMetaclasses) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.slot(), nullptr);
        // Two calls must give the same address: the accessor returns a reference to one stored
        // pointer, so a creation through one path is seen by all readers of the slot.
        EXPECT_EQ(&m.slot(), &m.slot());
        Q5X::IntrospectiveMethods const& table = *m.table;
        EXPECT_EQ(table.metaclass, nullptr);
        EXPECT_EQ(metaclasses_table::functionsSet(table), metaclasses_table::kAllSet) << "set at load";
        EXPECT_EQ(table.properties[0], nullptr);
        // Entry 1 is read only where the metaclass has a property, since the array of one without
        // properties may end after entry 0.
        if (m.propertyCount > 0) {
            EXPECT_EQ(table.properties[1], nullptr) << "property arrays are filled by creation";
        }
    }
    EXPECT_EQ(vc::sSampleTimeModeIntrospectiveMethods.metaclass, nullptr);
    // Unlike the class tables checked above, which have their functions from load time, the
    // enumeration's table has none of them set.
    EXPECT_EQ(metaclasses_table::functionsSet(vc::sSampleTimeModeIntrospectiveMethods), metaclasses_table::kNoneSet);
}

TEST(FreshDescriptions, SampleTimeModeIsMadeOnceAndAFailedFirstAttemptLeavesNoSlot)
{
    if (nm::staticGetSampleTimeModeMeta())
        GTEST_SKIP() << "an earlier test of this process created the enumeration";
    Runtime runtime;

    // The location in the text tells the failing step apart: an empty factory handle fails at the
    // factory, while a factory that answers null fails later, at the enumeration.
    EXPECT_EQ(raisedText([&] { nm::staticCreateSampleTimeModeMeta(Q5X::Factory(), runtime.package); }),
              assertionText(kNullRef, "q5x/Factory_h:84"));
    // This switch is global to the process. The text is captured first and compared only after the
    // switch is back, so no failing check can leave it on for later tests.
    standin::metaFactoryAnswersNull() = true;
    std::string const nullAnswer =
        raisedText([&] { nm::staticCreateSampleTimeModeMeta(runtime.factory, runtime.package); });
    standin::metaFactoryAnswersNull() = false;
    EXPECT_EQ(nullAnswer, assertionText(kNullRef, "q5x/Enumeration_h:85"));
    // Must hold before going on. With a slot already filled, the next create would return early
    // and the checks after it would say nothing about a retry.
    ASSERT_EQ(nm::staticGetSampleTimeModeMeta(), nullptr);

    nm::staticCreateSampleTimeModeMeta(runtime.factory, runtime.package);
    Q5X::NSInterface::EnumerationIntf* const enumeration = nm::staticGetSampleTimeModeMeta();
    ASSERT_NE(enumeration, nullptr);
    // The table and the package both hold the enumeration as its TypeIntf base, so the pointer is
    // cast to that base before comparing.
    EXPECT_EQ(vc::sSampleTimeModeIntrospectiveMethods.metaclass, static_cast<Q5X::NSInterface::TypeIntf*>(enumeration));
    Q5X::Deviant const d = runtime.factory.getDeviant();
    auto types = runtime.package->getTypes(d);
    // Exactly one type also shows that the two failed attempts added nothing to the package.
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.at(0).get(), static_cast<Q5X::NSInterface::TypeIntf*>(enumeration));
    EXPECT_EQ(enumeration->getLiterals(d).size(), 5);

    // Empty handles would raise if they were used, as the first attempt showed. An empty text
    // therefore means that the call returned on seeing the filled slot, before touching its
    // arguments.
    EXPECT_EQ(raisedText([] { nm::staticCreateSampleTimeModeMeta(Q5X::Factory(), Q5X::Package()); }), "");
    EXPECT_EQ(nm::staticGetSampleTimeModeMeta(), enumeration);
    EXPECT_EQ(runtime.package->getTypes(d).size(), 1);
}

TEST(FreshDescriptions, UpdatingAClassThatWasNeverCreatedRaises)
{
    if (nm::staticGetOperationMeta())
        GTEST_SKIP() << "an earlier test of this process created Operation";
    // No package is needed, as nothing is created here; a factory is enough to call the update.
    Q5X::initialize();
    Q5X::Factory const factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    // The update goes to the slot of Operation, finds it null and raises on the null reference
    // instead of creating the description.
    EXPECT_EQ(raisedText([&] { nm::staticUpdateOperationMeta(factory); }),
              assertionText(kNullRef, "q5x/kernel/util/RefBase:100"));
}

TEST(FreshDescriptions, UpdateRunsTheSuperclassOfThisPackageFirstAndActsOnce)
{
    if (!nothingCreated())
        GTEST_SKIP() << "an earlier test of this process created descriptions";
    Runtime runtime;
    Q5X::Factory const& factory = runtime.factory;
    // All descriptions are created up front, so that an update which raises later does so because
    // of the registry and not because of an empty slot.
    for (Metaclass const& m : kMetaclasses)
        m.create(factory, runtime.package);

    // DataPort first: its superclass VLDataAttribute is updated with it, its
    // siblings are not.
    nm::staticUpdateDataPortMeta(factory);
    EXPECT_TRUE(updated(nm::staticGetVLDataAttributeMeta(), ni::VLDataAttributeIntf::sIntrospectiveMethods));
    EXPECT_TRUE(updated(nm::staticGetDataPortMeta(), ni::DataPortIntf::sIntrospectiveMethods));
    EXPECT_FALSE(updated(nm::staticGetDataStoreMeta(), ni::DataStoreIntf::sIntrospectiveMethods));

    // Without a meta registry every update that still acts raises: the two
    // done ones return at their flags.
    standin::metaRegistryEmpty() = true;
    std::string const again = raisedText([&] {
        nm::staticUpdateVLDataAttributeMeta(factory);
        nm::staticUpdateDataPortMeta(factory);
    });
    // FunctionPort goes to Runnable, Runnable to Operation, which is the
    // first to need the registry. Had a class asked before its superclass,
    // the superclass would not yet be marked done.
    std::string const chain = raisedText([&] { nm::staticUpdateFunctionPortMeta(factory); });
    // Restored before the repeated updates below. With the registry still empty, a retry would
    // fail as well and could not be told from an update that returned at its flag.
    standin::metaRegistryEmpty() = false;
    EXPECT_EQ(again, "");
    EXPECT_EQ(chain, assertionText(kNullRef, "q5x/Model_h:84"));

    // The failed chain is not retried, by any of its three classes.
    nm::staticUpdateOperationMeta(factory);
    nm::staticUpdateRunnableMeta(factory);
    nm::staticUpdateFunctionPortMeta(factory);
    // The registry answers again, so a second run would have attached the tables. That they are
    // still missing shows that each class marks itself done before its work, and a failure midway
    // is final for the process.
    EXPECT_FALSE(updated(nm::staticGetOperationMeta(), ni::OperationIntf::sIntrospectiveMethods));
    EXPECT_FALSE(updated(nm::staticGetRunnableMeta(), ni::RunnableIntf::sIntrospectiveMethods));
    EXPECT_FALSE(updated(nm::staticGetFunctionPortMeta(), ni::FunctionPortIntf::sIntrospectiveMethods));

    // A class outside the failed chain still updates, which confirms that the registry is back and
    // that the three above were held by their flags.
    nm::staticUpdateModelMeta(factory);
    EXPECT_TRUE(updated(nm::staticGetModelMeta(), ni::ModelIntf::sIntrospectiveMethods));
}

TEST(FreshDescriptions, DestroyKeepsTheSlotAndLeavesTheEnumeration)
{
    Runtime runtime;
    // Creates only what is absent, so the test runs by itself as well as after the others and has
    // no need to skip.
    if (!nm::staticGetClockMeta())
        nm::staticCreateClockMeta(runtime.factory, runtime.package);
    if (!nm::staticGetSampleTimeModeMeta())
        nm::staticCreateSampleTimeModeMeta(runtime.factory, runtime.package);
    Q5X::NSInterface::ClassIntf* const clock = nm::staticGetClockMeta();
    Q5X::NSInterface::EnumerationIntf* const enumeration = nm::staticGetSampleTimeModeMeta();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(enumeration, nullptr);

    nm::staticDestroyClockMeta(runtime.factory, runtime.package);
    nm::staticDestroySampleTimeModeMeta(runtime.factory, runtime.package);
    // The slot keeps pointing to a destroyed object, so a non-null slot does not mean a usable
    // metaclass. It also makes nothingCreated() answer false for the rest of the process.
    EXPECT_EQ(nm::staticGetClockMeta(), clock);
    EXPECT_TRUE(standin::isDestroyedMetaObject(clock));
    // Destroying the metaclass takes its properties with it. The table still holds the pointer,
    // which is only passed to the check here.
    EXPECT_TRUE(standin::isDestroyedMetaObject(ni::ClockIntf::sIntrospectiveMethods.properties[3]->property));
    EXPECT_EQ(nm::staticGetSampleTimeModeMeta(), enumeration);
    // The destroy call for the enumeration leaves both its slot and the object as they were, in
    // contrast to the one for Clock.
    EXPECT_FALSE(standin::isDestroyedMetaObject(enumeration));
}

} // namespace descriptions_fresh_test
