// Bad input at the public surface, one table per kind of input, over the
// linked world of every class: empty handles, handles whose model was
// destroyed, removed, read-only, null and foreign deviants, non-finite
// reals, texts with lone surrogates, modes out of range, malformed literals
// and duplicate ids. Each call either answers as its class says or raises a
// Q5X::Exception (BRIX::bad_any_cast where the enumeration names it) with a
// clear text, and a call that raises leaves everything a reader sees as it
// was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BRIX/bad_any_cast.h"
#include "BadInputChecks.h"
#include "LinkedWorld.h"
#include "ReflectiveRows.h"
#include "Q5X/Exception.h"
#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::Object;
using testsupport::expectRefusedUnchanged;
using testsupport::LinkedWorld;
using testsupport::Target;

// One public function of a class, called on an object of that class.
struct Operation {
    // Used only in the failure trace; no test chooses a row by it.
    char const* function;
    char const* self; // its object in the linked world; "gone.<class>" is its twin in the destroyed model
    char const* gone;
    // Tells the read-only case what to expect. A write marked false would be expected to answer
    // there, and a read marked true would be expected to raise.
    bool writes;
    // The object is passed untyped so that one table can hold calls on every class; the row
    // converts it back itself. The world is passed in as well, for rows that need a second object
    // as argument.
    std::function<void(LinkedWorld const&, Object const& self, Deviant d)> call;
    // Set for the destroy rows, which do nothing on an object of a destroyed model where the other
    // rows raise. The default lets those other rows leave it out.
    bool destroys = false;
};

// Turns the untyped object of a row back into a handle of its class. H does not appear among the
// parameters, so each call has to name it.
template <class H>
H as(Object const& o)
{
    return Q5X::convertHandle<H>(o);
}

// The table is built on the first call and shared by all tests as a constant. No row keeps a world
// or an object; both are passed in with each call, so the tests can use a new world for every row.
std::vector<Operation> const& operations()
{
    using W = LinkedWorld const&;
    using O = Object const&;
    // Three tests run every row: handles of a destroyed model, deviants that cannot serve, and a
    // deviant of another model. A new row therefore needs objects under both names, a correct
    // writes flag and a call that succeeds on a fresh linked world, because the third test also
    // runs it plainly in a twin world.
    static std::vector<Operation> const ops = {
        {"SampleTime::getPeriod", "period", "gone.SampleTime", false,
         [](W, O s, Deviant d) { (void)as<vlc::SampleTime>(s)->getPeriod(d); }},
        {"SampleTime::setPeriod", "period", "gone.SampleTime", true,
         [](W, O s, Deviant d) { as<vlc::SampleTime>(s)->setPeriod(d, 1.5); }},
        {"SampleTime::setMode", "period", "gone.SampleTime", true,
         [](W, O s, Deviant d) { as<vlc::SampleTime>(s)->setMode(d, vlc::SampleTimeMode::INHERITED); }},
        {"Operation::getBody", "init", "gone.Operation", false,
         [](W, O s, Deviant d) { (void)as<vlc::Operation>(s)->getBody(d); }},
        {"Operation::setBody", "init", "gone.Operation", true,
         [](W, O s, Deviant d) { as<vlc::Operation>(s)->setBody(d, "other();"); }},
        {"Model::getRunnables", "model", "gone.Model", false,
         [](W, O s, Deviant d) { (void)as<vlc::Model>(s)->getRunnables(d).size(); }},
        {"Model::setInitialize", "model", "gone.Model", true,
         [](W w, O s, Deviant d) { as<vlc::Model>(s)->setInitialize(d, w.as<vlc::Operation>("term")); }},
        {"Model::removeTerminate", "model", "gone.Model", true,
         [](W, O s, Deviant d) { as<vlc::Model>(s)->removeTerminate(d); }},
        {"Model::getSampleTimes().append", "model", "gone.Model", true,
         [](W w, O s, Deviant d) { as<vlc::Model>(s)->getSampleTimes(d).append(w.as<vlc::SampleTime>("period")); }},
        {"Runnable::getTask", "fast", "gone.Runnable", false,
         [](W, O s, Deviant d) { (void)as<vlc::Runnable>(s)->getTask(d); }},
        {"Runnable::setSampleTime", "slow", "gone.Runnable", true,
         [](W w, O s, Deviant d) { as<vlc::Runnable>(s)->setSampleTime(d, w.as<vlc::SampleTime>("destroyed")); }},
        {"Runnable::setTask", "slow", "gone.Runnable", true,
         [](W w, O s, Deviant d) { as<vlc::Runnable>(s)->setTask(d, w.as<vlc::Task>("task")); }},
        {"Runnable::removeTask", "fast", "gone.Runnable", true,
         [](W, O s, Deviant d) { as<vlc::Runnable>(s)->removeTask(d); }},
        {"Runnable::getDsReads().append", "fast", "gone.Runnable", true,
         [](W w, O s, Deviant d) { as<vlc::Runnable>(s)->getDsReads(d).append(w.as<vlc::DataStore>("store")); }},
        {"Task::getPriority", "task", "gone.Task", false,
         [](W, O s, Deviant d) { (void)as<vlc::Task>(s)->getPriority(d); }},
        {"Task::setPriority", "task", "gone.Task", true,
         [](W, O s, Deviant d) { as<vlc::Task>(s)->setPriority(d, 99); }},
        {"Clock::getSpawnedTasks", "clock", "gone.Clock", false,
         [](W, O s, Deviant d) { (void)as<vlc::Clock>(s)->getSpawnedTasks(d).size(); }},
        {"Clock::setTickSize", "clock", "gone.Clock", true,
         [](W, O s, Deviant d) { as<vlc::Clock>(s)->setTickSize(d, 0.5); }},
        {"FunctionPort::setName", "port", "gone.FunctionPort", true,
         [](W, O s, Deviant d) { as<vlc::FunctionPort>(s)->setName(d, "renamed"); }},
        {"DataPort::getRunnable", "in", "gone.DataPort", false,
         [](W, O s, Deviant d) { (void)as<vlc::DataPort>(s)->getRunnable(d); }},
        {"DataPort::setRunnable", "in", "gone.DataPort", true,
         [](W w, O s, Deviant d) { as<vlc::DataPort>(s)->setRunnable(d, w.as<vlc::Runnable>("slow")); }},
        {"DataPort::setOnlyRunnable", "in", "gone.DataPort", true,
         [](W w, O s, Deviant d) { as<vlc::DataPort>(s)->setOnlyRunnable(d, w.as<vlc::Runnable>("slow")); }},
        {"DataPort::setIsFrame", "in", "gone.DataPort", true,
         [](W, O s, Deviant d) { as<vlc::DataPort>(s)->setIsFrame(d, true); }},
        {"DataStore::setWriterGroup", "store", "gone.DataStore", true,
         [](W w, O s, Deviant d) { as<vlc::DataStore>(s)->setWriterGroup(d, w.as<vlc::Runnable>("slow")); }},
        {"DataStore::getReaderGroups().append", "store", "gone.DataStore", true,
         [](W w, O s, Deviant d) { as<vlc::DataStore>(s)->getReaderGroups(d).append(w.as<vlc::Runnable>("fast")); }},
        {"InterRateData::setReaderGroup", "ird", "gone.InterRateData", true,
         [](W w, O s, Deviant d) { as<vlc::InterRateData>(s)->setReaderGroup(d, w.as<vlc::Runnable>("fast")); }},
        {"Parameter::getQID", "gain", "gone.Parameter", false,
         [](W, O s, Deviant d) { (void)as<vlc::Parameter>(s)->getQID(d); }},
        {"Parameter::setQID", "gain", "gone.Parameter", true,
         [](W, O s, Deviant d) { as<vlc::Parameter>(s)->setQID(d, "qid://other"); }},
        {"Parameter::setType", "gain", "gone.Parameter", true,
         [](W, O s, Deviant d) {
             // The empty handle removes the type. That still counts as a write, so the row must be
             // refused wherever writes are.
             as<vlc::Parameter>(s)->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, {});
         }},
        {"Namespace::getParameters", "globals", "gone.Namespace", false,
         [](W, O s, Deviant d) { (void)as<vlc::Namespace>(s)->getParameters(d).size(); }},
        {"Namespace::getDataStores().append", "globals", "gone.Namespace", true,
         [](W w, O s, Deviant d) { as<vlc::Namespace>(s)->getDataStores(d).append(w.as<vlc::DataStore>("store")); }},
        {"Namespace::setName", "globals", "gone.Namespace", true,
         [](W, O s, Deviant d) { as<vlc::Namespace>(s)->setName(d, "renamed"); }},
        {"Namespace::destroy", "globals", "gone.Namespace", true, [](W, O s, Deviant d) { s->destroy(d); }, true},
        {"Application::getClocks", "app", "gone.Application", false,
         [](W, O s, Deviant d) { (void)as<vlc::Application>(s)->getClocks(d).size(); }},
        {"Application::setGlobalNamespace", "app", "gone.Application", true,
         [](W w, O s, Deviant d) { as<vlc::Application>(s)->setGlobalNamespace(d, w.as<vlc::Namespace>("spare")); }},
        {"Application::removeGlobalNamespace", "app", "gone.Application", true,
         [](W, O s, Deviant d) { as<vlc::Application>(s)->removeGlobalNamespace(d); }},
        {"Application::getTasks().append", "app", "gone.Application", true,
         [](W w, O s, Deviant d) { as<vlc::Application>(s)->getTasks(d).append(w.as<vlc::Task>("task")); }},
        {"Application::destroy", "app", "gone.Application", true, [](W, O s, Deviant d) { s->destroy(d); }, true},
        {"Runnable::destroy", "slow", "gone.Runnable", true, [](W, O s, Deviant d) { s->destroy(d); }, true},
        {"Model::destroy", "model", "gone.Model", true, [](W, O s, Deviant d) { s->destroy(d); }, true},
        {"Clock::destroy", "clock", "gone.Clock", true, [](W, O s, Deviant d) { s->destroy(d); }, true},
    };
    return ops;
}

// Here the object belongs to the destroyed model, while the deviant passed is the root of the
// living one. The refusal has to come from the object's own state and not from the deviant.
TEST(BadInput, HandlesWhoseModelWasDestroyedAreRefused)
{
    for (Operation const& op : operations()) {
        SCOPED_TRACE(op.function);
        // A new world for each row keeps the effect of one call away from the next.
        LinkedWorld const w;
        Object const self = w.object(op.gone);
        // A destroy on such an object must return quietly, so these rows check for no exception
        // and then leave the loop body before the refusal check.
        if (op.destroys) {
            // Not valid there: destroy has nothing to do.
            std::string const before = w.observe();
            EXPECT_EQ(testsupport::raised([&] { op.call(w, self, w.root()); }), std::nullopt);
            EXPECT_EQ(w.observe(), before);
            continue;
        }
        // Either text will do. A row whose call reaches the association check first reports two
        // different models, and the others report the destroyed model.
        expectRefusedUnchanged(w, [&] { op.call(w, self, w.root()); },
                               {"object accessed after its model has been destroyed",
                                "Cross-model bi-directional associations are currently disallowed!"});
    }
}

// Through a removed deviant every function raises, reads too; through a
// read-only one the writes raise and the reads answer; the null deviant
// is no deviant to write.
TEST(BadInput, RemovedReadOnlyAndNullDeviantsRefuseWhatTheyCannotServe)
{
    struct Case {
        char const* deviant;
        // Says whether rows that only read must raise too. Together with the writes flag of a row
        // it decides between refusal and answer.
        bool readsRaise;
        std::vector<std::string> fragments;
    };
    // The second fragment of the null case is deliberately wide: a read has no write to complain
    // about, so any text that speaks of a deviant is accepted.
    Case const cases[] = {
        {"removed", true, {"removed"}},
        {"readOnly", false, {"deviant is not writable"}},
        {"null", true, {"no deviant given for a write", "deviant"}},
    };
    for (Case const& c : cases)
        for (Operation const& op : operations()) {
            SCOPED_TRACE(std::string(c.deviant) + " " + op.function);
            LinkedWorld const w;
            Object const self = w.object(op.self);
            Deviant const d = w.deviant(c.deviant);
            // With the removed and the null deviant every row goes this way. With the read-only
            // one only the writes do, and the remaining reads must answer without raising. The
            // destroy rows are marked as writes, so they raise here, although they return quietly
            // for a destroyed model.
            if (op.writes || c.readsRaise)
                expectRefusedUnchanged(w, [&] { op.call(w, self, d); }, c.fragments);
            else
                EXPECT_EQ(testsupport::raised([&] { op.call(w, self, d); }), std::nullopt);
        }
}

// A deviant of another model serves the object's root: the same call in a
// twin world through the root leaves the same world behind. A reference
// setter refuses instead, its target lying in another model than the
// deviant, and changes nothing.
TEST(BadInput, ADeviantOfAnotherModelActsInTheObjectsRootOrIsRefused)
{
    for (Operation const& op : operations()) {
        SCOPED_TRACE(op.function);
        // The same call is made in two worlds built alike, once through a deviant of another model
        // and once through the proper root. Comparing the two results spares the test from knowing
        // what each row changes.
        LinkedWorld const foreign, twin;
        // Taken before the call, because the refused branch has to compare against the state from
        // before it.
        std::string const untouched = foreign.observe();
        // The object and any further arguments come from foreign itself; only the deviant belongs
        // to the other model.
        std::optional<std::string> const raised =
            testsupport::raised([&] { op.call(foreign, foreign.object(op.self), foreign.otherRoot()); });
        // The rows do not say which outcome they expect. The outcome selects the branch, and each
        // branch then checks the whole world.
        if (raised) {
            EXPECT_NE(raised->find("Cross-model bi-directional associations are currently disallowed!"),
                      std::string::npos)
                << *raised;
            EXPECT_EQ(foreign.observe(), untouched);
        } else {
            // This call is not wrapped, so an exception from the ordinary use of a row fails the
            // test directly.
            op.call(twin, twin.object(op.self), twin.root());
            // This works only as long as observe() gives equal texts for worlds that were built
            // separately and hold equal values. Printing addresses there, for example, would break
            // it.
            EXPECT_EQ(foreign.observe(), twin.observe());
        }
    }
}

// Through an empty handle nothing is called; as an argument an empty
// handle removes the value.
TEST(BadInput, EmptyHandles)
{
    // The calls need nothing from a world, since the handles and the deviants are both empty. The
    // last three rows go through the static create functions with an empty model handle, where
    // there is no object to call at all.
    std::function<void()> const throughEmpty[] = {
        [] { (void)vlc::SampleTime()->getPeriod(Deviant()); },
        [] { vlc::Operation()->setBody(Deviant(), "x"); },
        [] { (void)vlc::Model()->getRunnables(Deviant()); },
        [] { vlc::Runnable()->removeTask(Deviant()); },
        [] { (void)vlc::Task()->getPriority(Deviant()); },
        [] { vlc::Clock()->setTickSize(Deviant(), 1.0); },
        [] { (void)vlc::FunctionPort()->getBody(Deviant()); },
        [] { vlc::DataPort()->setIsFrame(Deviant(), true); },
        [] { (void)vlc::DataStore()->getWriterGroup(Deviant()); },
        [] { (void)vlc::InterRateData()->getReaderGroup(Deviant()); },
        [] { vlc::Parameter()->setQID(Deviant(), "q"); },
        [] { (void)vlc::Namespace()->getTypes(Deviant()); },
        [] { vlc::Application()->removeGlobalNamespace(Deviant()); },
        [] { vlc::SampleTime::create(Q5X::Model()); },
        [] { vlc::Runnable::createWithId(Q5X::Model(), 5); },
        [] { vlc::Task::create(Q5X::Model(), 1, "t"); },
    };
    // The world made for each call serves only as a witness: it is compared before and after, to
    // show that a call through an empty handle touched nothing.
    for (auto const& call : throughEmpty) {
        LinkedWorld const w;
        // A create asserts its model handle's deviant writable first.
        expectRefusedUnchanged(w, call, {testsupport::kNullRef, "no deviant given for a write"});
    }

    struct Removal {
        char const* function;
        // Passes an empty handle to the setter, written as {} in the rows.
        std::function<void(LinkedWorld const&, Deviant)> remove;
        // Answers true once the value is gone. Where the row can read the opposite end, it must be
        // gone there too.
        std::function<bool(LinkedWorld const&, Deviant)> removed;
    };
    // The port, task and writer group rows look at both ends of the association. The terminate row
    // asks only the model, through hasTerminate.
    Removal const removals[] = {
        {"DataPort::setRunnable",
         [](LinkedWorld const& w, Deviant d) { w.as<vlc::DataPort>("in")->setRunnable(d, {}); },
         [](LinkedWorld const& w, Deviant d) {
             // Both conditions are needed: if only the port were cleared, fast would still list a
             // port that no longer names it.
             return !w.as<vlc::DataPort>("in")->getRunnable(d).get() &&
                    !w.as<vlc::Runnable>("fast")->getDataPorts(d).contains(w.as<vlc::DataPort>("in"));
         }},
        {"Runnable::setTask", [](LinkedWorld const& w, Deviant d) { w.as<vlc::Runnable>("fast")->setTask(d, {}); },
         [](LinkedWorld const& w, Deviant d) {
             // Asking for size 0 works because fast is the only runnable of this task in the
             // linked world. If the world gave the task a second one, this row would fail although
             // the removal was correct.
             return !w.as<vlc::Runnable>("fast")->hasTask(d) &&
                    w.as<vlc::Task>("task")->getRunnables(d).size() == 0;
         }},
        {"Model::setTerminate", [](LinkedWorld const& w, Deviant d) { w.as<vlc::Model>("model")->setTerminate(d, {}); },
         [](LinkedWorld const& w, Deviant d) { return !w.as<vlc::Model>("model")->hasTerminate(d); }},
        {"DataStore::setWriterGroup",
         [](LinkedWorld const& w, Deviant d) { w.as<vlc::DataStore>("store")->setWriterGroup(d, {}); },
         [](LinkedWorld const& w, Deviant d) {
             // This relies in the same way on store being the only data store that fast writes.
             return !w.as<vlc::DataStore>("store")->hasWriterGroup(d) &&
                    w.as<vlc::Runnable>("fast")->getDsWrites(d).size() == 0;
         }},
    };
    // In the child the removal has to hide a value that the root still holds, so it cannot work by
    // clearing the root's value.
    for (Removal const& r : removals)
        for (char const* place : {"root", "undoChild"}) {
            SCOPED_TRACE(std::string(r.function) + " in " + place);
            LinkedWorld const w;
            Deviant const d = w.deviant(place);
            r.remove(w, d);
            EXPECT_TRUE(r.removed(w, d));
        }
}

// Gives the bit pattern of a double so that values are compared exactly. With plain comparison a
// NaN that was kept would fail, because NaN is unequal to itself, and a lost sign of -0.0 would
// pass, because -0.0 equals 0.0.
std::uint64_t bitsOf(double v)
{
    std::uint64_t bits;
    // Copying the bytes is the defined way to read them as an integer; reading through a converted
    // pointer would break the aliasing rules.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Reals are stored as given, NaN and infinities too; texts keep their
// UTF-16 code units, lone surrogates too; modes keep any value.
TEST(BadInput, NonFiniteRealsLoneSurrogatesAndModesOutOfRangeAreKept)
{
    // Negative zero is finite, but it is listed because only its sign bit is set. It must come
    // back as 0x8000000000000000 and not as 0.
    double const reals[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), -0.0};
    // Pairs a setter with its getter, so that one loop can try every value on every property. The
    // getter unwraps the result to a plain double, which bitsOf needs.
    struct RealProperty {
        char const* name;
        std::function<void(LinkedWorld const&, Deviant, double)> set;
        std::function<double(LinkedWorld const&, Deviant)> get;
    };
    RealProperty const realProperties[] = {
        {"SampleTime::Period",
         [](LinkedWorld const& w, Deviant d, double v) { w.as<vlc::SampleTime>("period")->setPeriod(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::SampleTime>("period")->getPeriod(d).value(); }},
        {"Clock::TickSize",
         [](LinkedWorld const& w, Deviant d, double v) { w.as<vlc::Clock>("clock")->setTickSize(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::Clock>("clock")->getTickSize(d).value(); }},
        {"Clock::LifeSpan",
         [](LinkedWorld const& w, Deviant d, double v) { w.as<vlc::Clock>("clock")->setLifeSpan(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::Clock>("clock")->getLifeSpan(d).value(); }},
    };
    for (RealProperty const& p : realProperties)
        for (double v : reals) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(v));
            LinkedWorld const w;
            // The value is written in a child, so the root and a second child remain as readers
            // that must not be affected.
            Deviant const d = w.deviant("undoChild");
            p.set(w, d, v);
            EXPECT_EQ(bitsOf(p.get(w, d)), bitsOf(v));
            // The second child has nothing of its own and takes the value from the root, so the
            // two reads must agree to the bit.
            EXPECT_EQ(bitsOf(p.get(w, w.root())), bitsOf(p.get(w, w.deviant("plainChild")))) << "only d changed";
        }

    // Covers a high surrogate alone, a low one alone, a low one between two letters, and the empty
    // text. The surrogates are built from a count and a code unit, because a universal character
    // name in a literal may not name a surrogate.
    std::u16string const texts[] = {std::u16string(1, char16_t(0xD800)), std::u16string(1, char16_t(0xDFFF)),
                                    u"a" + std::u16string(1, char16_t(0xDC00)) + u"b", u""};
    // Works like the table for reals. Setters and getters pass whole strings, so that the
    // comparison can be made on their code units.
    struct TextProperty {
        char const* name;
        std::function<void(LinkedWorld const&, Deviant, Q5X::String const&)> set;
        std::function<Q5X::String(LinkedWorld const&, Deviant)> get;
    };
    TextProperty const textProperties[] = {
        {"NamedElement::Name",
         [](LinkedWorld const& w, Deviant d, Q5X::String const& v) { w.as<vlc::Runnable>("fast")->setName(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::Runnable>("fast")->getName(d); }},
        {"Operation::body",
         [](LinkedWorld const& w, Deviant d, Q5X::String const& v) { w.as<vlc::Operation>("init")->setBody(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::Operation>("init")->getBody(d); }},
        {"Operation::language",
         [](LinkedWorld const& w, Deviant d, Q5X::String const& v) { w.as<vlc::FunctionPort>("port")->setLanguage(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::FunctionPort>("port")->getLanguage(d); }},
        {"VLDataAttribute::QID",
         [](LinkedWorld const& w, Deviant d, Q5X::String const& v) { w.as<vlc::DataStore>("store")->setQID(d, v); },
         [](LinkedWorld const& w, Deviant d) { return w.as<vlc::DataStore>("store")->getQID(d); }},
    };
    for (TextProperty const& p : textProperties)
        for (std::u16string const& v : texts) {
            SCOPED_TRACE(p.name);
            LinkedWorld const w;
            // This write goes to the root, unlike the one for the reals, so that the second check
            // can show what a child inherits.
            p.set(w, w.root(), Q5X::String(v));
            // The comparison uses the UTF-16 units directly. A detour through UTF-8 would not do,
            // since a lone surrogate has no valid form there.
            EXPECT_EQ(p.get(w, w.root()).utf16(), v);
            EXPECT_EQ(p.get(w, w.deviant("plainChild")).utf16(), v) << "a child reads through the root";
        }

    for (int mode : {5, 8, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(mode);
        LinkedWorld const w;
        auto const period = w.as<vlc::SampleTime>("period");
        // The number is wrapped as it is. The reads below show that it is neither limited to the
        // known modes nor replaced by a default, even for the smallest int.
        period->setMode(w.root(), vlc::SampleTimeMode(mode));
        EXPECT_EQ(period->getMode(w.root()).value(), mode);
        // A second way round, without the model: the mode is turned into a plain Object and back,
        // and must keep its number there too.
        EXPECT_EQ(vlc::SampleTimeMode(static_cast<Object>(vlc::SampleTimeMode(mode))).value(), mode);
    }
}

// Malformed literals and values of another type, where the enumeration
// names BRIX::bad_any_cast; an object that is no value is a Q5X::Exception.
TEST(BadInput, MalformedModeLiteralsAndValuesOfAnotherType)
{
    // Several of these differ from a literal only in case or by one space. They must fail all the
    // same, so fromString neither trims nor ignores case. The last text is a dotted name of
    // another type.
    for (char const* text : {"", "periodic", "PERIODIC ", " PERIODIC", "BOGUS", "Veltrane.metamodel.vlcomponent.Model"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(vlc::SampleTimeMode::fromString(text), BRIX::bad_any_cast);
    }
    EXPECT_THROW(vlc::SampleTimeMode(static_cast<Object>(Q5X::Real(1.0))), BRIX::bad_any_cast);
    // The text spells a real literal, but a string held as an Object is a value of another type
    // and is not parsed. Only fromString reads texts.
    EXPECT_THROW(vlc::SampleTimeMode(static_cast<Object>(Q5X::String(u"PERIODIC"))), BRIX::bad_any_cast);
    // An empty object is no error here: it gives PERIODIC.
    EXPECT_EQ(vlc::SampleTimeMode(Object()).value(), vlc::SampleTimeMode::PERIODIC);
    LinkedWorld const w;
    EXPECT_THROW(vlc::SampleTimeMode{w.object("fast")}, Q5X::Exception);
}

// Creation refuses what cannot hold the object and leaves the model as it
// was; an id already in use goes to the new object, as the model's
// registry decides, and the earlier holder keeps everything else.
TEST(BadInput, CreationWithBadModelsAndDuplicateIds)
{
    // One way in which a model handle cannot hold an object, with the texts that may be raised for
    // it.
    struct Refused {
        char const* name;
        // A function and not a stored handle, because the handle must point into the world that is
        // made anew for each combination.
        std::function<Q5X::Model(LinkedWorld const&)> model;
        std::vector<std::string> fragments;
    };
    // A destroyed model may be refused with either of two texts, depending on which check a create
    // function reaches first.
    Refused const refused[] = {
        {"destroyed model", [](LinkedWorld const& w) { return w.gone(); },
         {"object cannot join a model through an invalid deviant", "deviant has been removed"}},
        {"removed deviant", [](LinkedWorld const& w) { return Q5X::Model(w.home().get(), w.deviant("removed")); },
         {"removed"}},
        {"read-only deviant",
         [](LinkedWorld const& w) { return Q5X::Model(w.home().get(), w.deviant("readOnly")); },
         {"deviant is not writable"}},
    };
    using Create = std::function<void(Q5X::Model const&)>;
    // One creation for each of the 13 classes, some with an explicit id and some without, so both
    // ways in are covered. With three bad models this makes 39 combinations, each in its own
    // world.
    Create const creates[] = {
        [](Q5X::Model const& m) { vlc::Model::create(m); },
        [](Q5X::Model const& m) { vlc::Parameter::createWithId(m, 500); },
        [](Q5X::Model const& m) { vlc::DataStore::create(m, "q", {}, "s"); },
        [](Q5X::Model const& m) { vlc::DataPort::create(m); },
        [](Q5X::Model const& m) { vlc::FunctionPort::create(m); },
        [](Q5X::Model const& m) { vlc::InterRateData::createWithId(m, 501); },
        [](Q5X::Model const& m) { vlc::Runnable::create(m); },
        [](Q5X::Model const& m) { vlc::SampleTime::create(m, 0.1); },
        [](Q5X::Model const& m) { vlc::Task::createWithId(m, 502, 1, "t"); },
        [](Q5X::Model const& m) { vlc::Operation::create(m); },
        [](Q5X::Model const& m) { vlc::Clock::create(m, 0.1, 1.0, "c"); },
        [](Q5X::Model const& m) { vlc::Namespace::create(m, "n"); },
        [](Q5X::Model const& m) { vlc::Application::create(m); },
    };
    for (Refused const& r : refused)
        for (Create const& create : creates) {
            SCOPED_TRACE(r.name);
            LinkedWorld const w;
            // The number of objects is checked in addition to observe(), because an object linked
            // to nothing does not show there. The duplicate id check at the end of this test
            // creates one and finds the text unchanged.
            int const objects = w.home()->getObjects(w.root()).size();
            // The bad handle is made inside the guarded call, so an exception from making it would
            // count as the refusal too.
            expectRefusedUnchanged(w, [&] { create(r.model(w)); }, r.fragments);
            EXPECT_EQ(w.home()->getObjects(w.root()).size(), objects);
        }

    // Ids at the ends of the range are taken; past the largest there is no
    // fresh id left, and create says so.
    for (int id : {-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(id);
        LinkedWorld const w;
        // The handle is kept in a variable so that the task stays alive while it is looked up by
        // its id.
        vlc::Task const t = vlc::Task::createWithId(w.home(), id);
        EXPECT_EQ(t->getId().value(), id);
        // The registry answers the common object interface, so the task's pointer is converted to
        // the same interface before the addresses are compared.
        EXPECT_EQ(w.home()->getObjectById(w.root(), id).get(), Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(t.get()));
        // After 2147483647 the next number does not fit into an int. The creation without an id
        // must raise here and not wrap round to a negative id.
        if (id == std::numeric_limits<int>::max())
            expectRefusedUnchanged(w, [&] { vlc::Task::create(w.home()); }, {"no fresh object id left in the model"});
    }

    LinkedWorld const w;
    // The handle keeps the first holder of the id in use while the second object takes over its
    // entry in the registry.
    vlc::Runnable const fast = w.as<vlc::Runnable>("fast");
    Q5X::Integer const id = fast->getId();
    std::string const before = w.observe();
    // The second object is of another class than the first holder, so after this line the same id
    // leads to a sample time and no longer to a runnable.
    vlc::SampleTime const second = vlc::SampleTime::createWithId(w.home(), id, 0.3);
    EXPECT_EQ(second->getId().value(), id.value());
    // The newest object wins the lookup. The earlier one stays in the model but can no longer be
    // found by this id.
    EXPECT_EQ(w.home()->getObjectById(w.root(), id).get(), Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(second.get()));
    EXPECT_EQ(w.observe(), before) << "the earlier holder and everything else are as they were";
    EXPECT_EQ(second->getPeriod(w.root()).value(), 0.3);
}

// Ids from 2^31 up name no property of any class: the five reporting
// functions say so with the id as a signed number, has answers false and
// the sequence getters the empty handle; nothing changes.
TEST(BadInput, IdsFromTwoToTheThirtyFirstUpAreNoProperties)
{
    // One world is enough for all tables, because no call may change it; a single comparison after
    // the loops covers them all.
    LinkedWorld const w;
    std::string const before = w.observe();
    for (testsupport::NamedTable const& t : w.tables())
        for (Target const& target : w.targets()) {
            // Looks for a target whose class has this table somewhere in its chain, so a table of
            // a base class is tried on an object of a derived class.
            if (!target.table || !testsupport::inChain(target.table, t.table))
                continue;
            SCOPED_TRACE(t.label + " on " + target.label);
            // These are the two ends of the upper half. As signed numbers they read -2147483648
            // and -1, which is how the reports have to print them.
            for (unsigned id : {0x80000000u, 0xFFFFFFFFu}) {
                reflectiverows::expectReportedByAllFive(*t.table, id, target.object, w.root());
                EXPECT_FALSE(t.table->hasSingleValued(target.object, w.root(), id));
                EXPECT_TRUE(t.table->getMultiValued(target.object, w.root(), id, true).isNull());
                EXPECT_TRUE(t.table->getOnlyMultiValued(target.object, w.root(), id, false).isNull());
            }
            // The first fitting target is enough for a table, so the search ends here and the next
            // table starts.
            break;
        }
    EXPECT_EQ(w.observe(), before);
}

// An add to a list whose opposite end refuses the element (here one of a
// destroyed model) raises that refusal and takes the element back out, so
// that both ends still agree: containments, references with a single and
// with a many-valued opposite end, through every kind of add; a replacement
// puts the old element back with its opposite end.
TEST(BadInput, AListAddWhoseOppositeEndRefusesLeavesBothEndsAsTheyWere)
{
    // The name of the list for the failure trace. It also says where the opposite end is
    // many-valued or how the element is added.
    struct Add {
        char const* list;
        std::function<void(LinkedWorld const&, Deviant)> add;
    };
    // Every row takes its element from the destroyed model. The list itself could hold it; the
    // refusal comes from the element when its own end is to be written. The first eleven rows
    // append, and the last three use other positions.
    Add const adds[] = {
        {"Model::runnable", [](LinkedWorld const& w, Deviant d) {
             // A containment: the opposite end is the container of the runnable, so a failure must
             // leave neither an entry in the model nor a new owner.
             w.as<vlc::Model>("model")->getRunnables(d).append(w.as<vlc::Runnable>("gone.Runnable"));
         }},
        {"Model::inport", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Model>("model")->getInports(d).append(w.as<vlc::DataPort>("gone.DataPort"));
         }},
        {"Namespace::DataStore", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Namespace>("globals")->getDataStores(d).append(w.as<vlc::DataStore>("gone.DataStore"));
         }},
        {"Clock::SpawnedTask", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Clock>("clock")->getSpawnedTasks(d).append(w.as<vlc::Task>("gone.Task"));
         }},
        {"Runnable::functionPort", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Runnable>("fast")->getFunctionPorts(d).append(w.as<vlc::FunctionPort>("gone.FunctionPort"));
         }},
        {"Runnable::dataPort", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Runnable>("fast")->getDataPorts(d).append(w.as<vlc::DataPort>("gone.DataPort"));
         }},
        {"Task::Runnable", [](LinkedWorld const& w, Deviant d) {
             // A plain reference with a single opposite end: the runnable would have to name this
             // task.
             w.as<vlc::Task>("task")->getRunnables(d).append(w.as<vlc::Runnable>("gone.Runnable"));
         }},
        {"Runnable::dsRead (many-valued opposite)", [](LinkedWorld const& w, Deviant d) {
             // Here the opposite end is a list as well, so two lists have to agree after the
             // refusal. The next row tries the same association from the other side.
             w.as<vlc::Runnable>("fast")->getDsReads(d).append(w.as<vlc::DataStore>("gone.DataStore"));
         }},
        {"DataStore::ReaderGroup (many-valued opposite)", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::DataStore>("store")->getReaderGroups(d).append(w.as<vlc::Runnable>("gone.Runnable"));
         }},
        {"Application::Model", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Application>("app")->getModels(d).append(w.as<vlc::Model>("gone.Model"));
         }},
        {"Application::Clock", [](LinkedWorld const& w, Deviant d) {
             w.as<vlc::Application>("app")->getClocks(d).append(w.as<vlc::Clock>("gone.Clock"));
         }},
        {"Model::runnable, added in front", [](LinkedWorld const& w, Deviant d) {
             // The element goes in at position 0, so taking it back must remove the first entry
             // and not the last one.
             w.as<vlc::Model>("model")->getRunnables(d)->generic_addFront(
                 d, Q5X::toGenericRef(w.as<vlc::Runnable>("gone.Runnable")));
         }},
        {"Model::runnable, inserted at 1", [](LinkedWorld const& w, Deviant d) {
             // A list [a, b] becomes [a, x, b] for a moment and has to end as [a, b]. Removing the
             // last entry instead would leave [a, x].
             w.as<vlc::Model>("model")->getRunnables(d)->generic_insertAt(
                 d, 1, Q5X::toGenericRef(w.as<vlc::Runnable>("gone.Runnable")));
         }},
        {"Model::runnable, replacing the first", [](LinkedWorld const& w, Deviant d) {
             // Here an element also leaves: [a, b] becomes [x, b], and the refusal has to bring a
             // back to position 0 together with its container.
             w.as<vlc::Model>("model")->getRunnables(d)->generic_replaceAt(
                 d, 0, Q5X::toGenericRef(w.as<vlc::Runnable>("gone.Runnable")));
         }},
    };
    for (Add const& a : adds)
        for (char const* place : {"root", "undoChild", "plainChild"}) {
            // Each list is tried in the root and in two children. In a child the list starts out
            // with what the root holds, so undoing the add must also leave those inherited entries
            // as they were read before.
            SCOPED_TRACE(std::string(a.list) + " in " + place);
            LinkedWorld const w;
            expectRefusedUnchanged(w, [&] { a.add(w, w.deviant(place)); },
                                   {"object accessed after its model has been destroyed"});
        }
}

} // namespace
