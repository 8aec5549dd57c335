// A sample time's Mode and Period through its reflective table, in the root
// and in a child deviant inside a transaction: the rows against the typed
// accessors, the one-sided pair that only Mode has, the constant has, and
// the typed setters' copy-on-write, snapshots and same-value rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "ReflectiveRows.h"
#include "SampleTimeWorld.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace reflective_sampletime_test {

using namespace sampletimetest;
using testsupport::raisedText;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;

constexpr unsigned kMode = 1, kPeriod = 2;
Q5X::IntrospectiveMethods const& table() { return vlc::NSInterface::SampleTimeIntf::sIntrospectiveMethods; }
ClassObjectIntf* objectOf(SampleTime const& s) { return Q5X::convertPointer<ClassObjectIntf>(s.get()); }

std::string periodText(double period) { return std::to_string(period); }

reflectiverows::ClassRows sampleTimeRows(SampleTime const& s)
{
    reflectiverows::Single mode{kMode, false, true,
                                [s](Deviant d) { return s->getMode(d).toString().to_string(); },
                                [](Object const& o) { return SampleTimeMode(o).toString().to_string(); },
                                SampleTimeMode(SampleTimeMode::CONTINUOUS), SampleTimeMode(SampleTimeMode::INHERITED),
                                false};
    reflectiverows::Single period{kPeriod, false, false,
                                  [s](Deviant d) { return periodText(s->getPeriod(d)); },
                                  [](Object const& o) { return periodText(Q5X::Real(o)); },
                                  Q5X::Real(0.5), Q5X::Real(0.75), false};
    return {&table(), 2, {mode, period}, {}};
}

// Where the calls go: the root, or a child inside a transaction.
using testsupport::kPlaces;
using testsupport::Place;

// A sample time of period 0.25 in a model whose deviants keep undo stacks,
// the deviant the calls go to and the other one.
struct Scene {
    explicit Scene(Place const& at)
        : s(SampleTime::create(w.model, 0.25)), child(at.child), d(child ? w.child : w.root),
          other(child ? w.root : w.child)
    {
    }
    World w{true};
    SampleTime s;
    bool child;
    Deviant d;
    Deviant other;
};

// f(scene) once per place, each in a scene of its own.
template <class F>
void inEachPlace(F f)
{
    for (Place const& at : kPlaces) {
        SCOPED_TRACE(at.name);
        Scene scene(at);
        f(scene);
    }
}

TEST(ReflectiveSampleTime, RowsMatchTheTypedAccessorsInRootAndChild)
{
    inEachPlace([](Scene& scene) {
        SampleTime const& s = scene.s;
        Deviant const d = scene.d;
        Q5X::Transaction t(d);
        reflectiverows::checkRows(sampleTimeRows(s), objectOf(s), d);
        t.commit();
    });
}

TEST(ReflectiveSampleTime, GetAndSetRoundTripBothAttributes)
{
    inEachPlace([](Scene& scene) {
        World const& w = scene.w;
        SampleTime const& s = scene.s;
        Deviant const d = scene.d;
        Deviant const other = scene.other;
        Q5X::Transaction t(d);
        ClassObjectIntf* const o = objectOf(s);

        EXPECT_EQ(SampleTimeMode(table().getSingleValued(o, d, kMode)), SampleTimeMode::PERIODIC);
        EXPECT_EQ(Q5X::Real(table().getSingleValued(o, d, kPeriod)).value(), 0.25);
        table().setSingleValued(o, d, kMode, SampleTimeMode(SampleTimeMode::CONSTANT));
        table().setSingleValued(o, d, kPeriod, Q5X::Real(0.125));
        EXPECT_EQ(SampleTimeMode(table().getSingleValued(o, d, kMode)), SampleTimeMode::CONSTANT);
        EXPECT_EQ(Q5X::Real(table().getSingleValued(o, d, kPeriod)).value(), 0.125);
        EXPECT_EQ(s->getMode(d), SampleTimeMode::CONSTANT);
        EXPECT_EQ(s->getPeriod(d).value(), 0.125);
        if (scene.child) {
            EXPECT_TRUE(World::ownsState(s, w.child)) << "the first write copied the visible state";
            EXPECT_NE(World::snapshotIn(s, w.child), nullptr);
        }
        EXPECT_EQ(s->getPeriod(other).value(), 0.25) << "the other deviant keeps its value";

        // Mode's one-sided pair is dispatched; Period's is not.
        table().setOnlySingleValued(o, d, kMode, SampleTimeMode(SampleTimeMode::APERIODIC));
        EXPECT_EQ(s->getMode(d), SampleTimeMode::APERIODIC);
        table().removeOnlySingleValued(o, d, kMode);
        table().removeSingleValued(o, d, kMode);
        table().removeSingleValued(o, d, kPeriod);
        EXPECT_EQ(s->getMode(d), SampleTimeMode::APERIODIC) << "removing an attribute changes nothing";
        EXPECT_EQ(s->getPeriod(d).value(), 0.125);
        std::string const site = " at Veltrane/metamodel/vlcomponent/NSMetaRegistry/"
                                 "VeltranemetamodelvlcomponentSampleTimeMeta:47: ";
        EXPECT_EQ(raisedText([&] { table().setOnlySingleValued(o, d, kPeriod, Q5X::Real(1.0)); }),
                  "Assertion failed: Veltrane.metamodel.vlcomponent.SampleTime::setOnlySingleValued on illegal "
                  "property with id 2" + site);
        EXPECT_EQ(raisedText([&] { table().removeOnlySingleValued(o, d, kPeriod); }),
                  "Assertion failed: Veltrane.metamodel.vlcomponent.SampleTime::removeOnlySingleValued on illegal "
                  "property with id 2" + site);
        EXPECT_EQ(s->getPeriod(d).value(), 0.125);

        // An empty object is how the runtime clears a value: Mode reads PERIODIC.
        table().setSingleValued(o, d, kMode, Object());
        EXPECT_EQ(s->getMode(d), SampleTimeMode::PERIODIC);
        t.commit();
    });
}

// has answers true unasked, even where the object is destroyed.
TEST(ReflectiveSampleTime, HasIsTrueForBothIdsEvenOnADestroyedObject)
{
    inEachPlace([](Scene& scene) {
        SampleTime const& s = scene.s;
        Deviant const d = scene.d;
        Q5X::Transaction t(d);
        s->destroy(d);
        ASSERT_FALSE(s->deviant_isValid(d));
        EXPECT_TRUE(table().hasSingleValued(objectOf(s), d, kMode));
        EXPECT_TRUE(table().hasSingleValued(objectOf(s), d, kPeriod));
        t.commit();
    });
}

// The stored value set again writes nothing: no state in the child, no
// snapshot.
TEST(ReflectiveSampleTime, SettingTheStoredValueWritesNothing)
{
    World w(true);
    SampleTime const s = SampleTime::create(w.model, 0.25);
    s->setMode(w.root, SampleTimeMode::INHERITED);
    Q5X::Transaction t(w.child);
    table().setSingleValued(objectOf(s), w.child, kPeriod, Q5X::Real(0.25));
    table().setSingleValued(objectOf(s), w.child, kMode, SampleTimeMode(SampleTimeMode::INHERITED));
    table().setOnlySingleValued(objectOf(s), w.child, kMode, SampleTimeMode(SampleTimeMode::INHERITED));
    EXPECT_FALSE(World::ownsState(s, w.child));
    EXPECT_EQ(World::snapshotIn(s, w.child), nullptr);
    t.commit();
}

TEST(ReflectiveSampleTime, UndoRestoresAReflectivelySetValue)
{
    inEachPlace([](Scene& scene) {
        SampleTime const& s = scene.s;
        Deviant const d = scene.d;
        {
            Q5X::Transaction t(d);
            table().setSingleValued(objectOf(s), d, kPeriod, Q5X::Real(4.0));
            table().setOnlySingleValued(objectOf(s), d, kMode, SampleTimeMode(SampleTimeMode::CONTINUOUS));
            t.commit();
        }
        EXPECT_EQ(s->getPeriod(d).value(), 4.0);
        Q5X::Transaction::undo(d);
        EXPECT_EQ(s->getPeriod(d).value(), 0.25);
        EXPECT_EQ(s->getMode(d), SampleTimeMode::PERIODIC);
        EXPECT_EQ(World::ownsState(s, d), !scene.child) << "the child reads through the root again";
    });
}

} // namespace reflective_sampletime_test
