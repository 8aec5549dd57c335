// Bad input at the factory, over the linked world: names that are no class,
// value types with texts they cannot read, ids at the ends of the range and
// ids already taken, and factories and deviants that cannot serve a
// creation. Each call answers what the factory answers for its name (an
// empty object, a value, or a new object of the factory's model) or raises
// a clear Q5X::Exception; only a new object changes the model.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BadInputChecks.h"
#include "LinkedWorld.h"
#include "Q5X/Exception.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Integer;
using Q5X::Object;
using Q5X::String;
using Q5X::NSInterface::ClassObjectIntf;
using testsupport::LinkedWorld;

std::string dotted(std::string const& name) { return "Veltrane.metamodel.vlcomponent." + name; }

String withUnit(std::string const& text, char16_t unit, std::size_t at)
{
    std::u16string units(text.begin(), text.end());
    units.insert(units.begin() + static_cast<std::ptrdiff_t>(at), unit);
    return String(units);
}

// What a reader sees, and what the home model lists and registers.
struct Seen {
    std::string observed;
    int objects;
    std::vector<ClassObjectIntf const*> byId;

    static Seen of(LinkedWorld const& w, std::vector<std::int32_t> const& ids)
    {
        Seen s{w.observe(), static_cast<int>(w.home()->getObjects(w.root()).size()), {}};
        for (std::int32_t id : ids)
            s.byId.push_back(w.home()->getObjectById(w.root(), id).get());
        return s;
    }
    bool operator==(Seen const& o) const { return observed == o.observed && objects == o.objects && byId == o.byId; }
};

// The ids a creation may be given: 0, the ends of the 32-bit range as the
// reflective ids 2^31 and 2^32-1 read, and one that another object holds.
std::vector<std::int32_t> edgeIds(LinkedWorld const& w)
{
    return {0, std::numeric_limits<std::int32_t>::max(), static_cast<std::int32_t>(0x80000000u),
            static_cast<std::int32_t>(0xFFFFFFFFu), w.as<vlc::Runnable>("fast")->getId().value()};
}

// The three ways of creating by name, the third with each edge id.
struct ByName {
    std::string label;
    std::function<Object(vlc::Factory const&, Deviant, String const&)> create;
};

std::vector<ByName> overloads(LinkedWorld const& w)
{
    std::vector<ByName> ways = {
        {"fresh id", [](vlc::Factory const& f, Deviant d, String const& n) { return f->createFromString(d, n); }},
        // A text every value type of the tables reads: a mode without a literal reads from its number.
        {"fresh id and a text",
         [](vlc::Factory const& f, Deviant d, String const& n) { return f->createFromString(d, n, String("7")); }},
    };
    for (std::int32_t id : edgeIds(w))
        ways.push_back({"id " + std::to_string(id), [id](vlc::Factory const& f, Deviant d, String const& n) {
                            return f->createFromString(d, n, Integer(id));
                        }});
    return ways;
}

// No key and no value type: an empty object through every overload, and
// nothing listed, registered or changed. The lookup is exact, and a name
// too long or outside ASCII to be a key is no key either.
TEST(BadInputFactory, NamesOfNoClassAndNoValueTypeMakeNothing)
{
    String const names[] = {
        String(""),
        String("runnable"),
        String("RUNNABLE"),
        String("sampleTime"),
        String(dotted("runnable")),
        String("veltrane.metamodel.vlcomponent.Runnable"),
        String("Veltrane..metamodel.vlcomponent.Runnable"),
        String("Veltrane.metamodel.vlcomponent..Runnable"),
        String(".Runnable"),
        String("Veltrane.metamodel.vlcomponent"),
        String("Veltrane.metamodel.vlcomponent."),
        String("vlcomponent.Runnable"),
        String("Veltrane/metamodel/vlcomponent/Runnable"),
        String("Veltrane::metamodel::vlcomponent::Runnable"),
        String("Runnable."),
        String(dotted("Runnable.")),
        String(dotted("Runnable") + "." + dotted("Runnable")),
        withUnit("Runnable", u'\0', 8),
        withUnit("Runnable", u'\0', 3),
        withUnit(dotted("Task"), u'\0', 0),
        withUnit("Runnable", char16_t(0xD800), 8),
        withUnit("Clock", char16_t(0xDC00), 0),
        String(std::string(100000, 'R')),
        String(dotted("Runnable") + std::string(40, ' ')),
        String("Factory"),
        String("VLDataAttribute"),
        String(dotted("Factory")),
        String(dotted("VLDataAttribute")),
        String(dotted("ImmutableRunnable")),
        String(dotted("SequenceOfClock")),
        String("q5x.Integer"),
        String("Q5X.Integer "),
    };
    LinkedWorld const w;
    std::vector<ByName> const ways = overloads(w);
    Seen const before = Seen::of(w, edgeIds(w));
    for (String const& name : names)
        for (ByName const& way : ways) {
            SCOPED_TRACE(name.to_string().substr(0, 80) + " by " + way.label);
            Object answer;
            EXPECT_EQ(testsupport::raised([&] { answer = way.create(w.factory("factory"), w.root(), name); }),
                      std::nullopt);
            EXPECT_FALSE(answer.get());
            EXPECT_TRUE(Seen::of(w, edgeIds(w)) == before);
        }
}

// A value type's text the runtime cannot read raises its refusal, naming
// the dotted type also for the short name, and nothing changes. A lone
// surrogate is refused too, not read as a replacement character.
TEST(BadInputFactory, ValueTypesWithTextsTheyCannotReadRaise)
{
    struct Row {
        char const* name;
        std::u16string text;
        std::string type;
    };
    std::string const mode = dotted("SampleTimeMode");
    Row const rows[] = {
        {"SampleTimeMode", u"", mode},
        {"SampleTimeMode", u"continuous", mode},
        {"SampleTimeMode", u" PERIODIC", mode},
        {"SampleTimeMode", std::u16string(u"PERIODIC\0", 9), mode},
        {"SampleTimeMode", u"1", mode},
        {"SampleTimeMode", u"05", mode},
        {"Veltrane.metamodel.vlcomponent.SampleTimeMode", u"Veltrane.metamodel.vlcomponent.SampleTimeMode.PERIODIC",
         mode},
        {"Q5X.Integer", u"", "Q5X.Integer"},
        {"Q5X.Integer", u"x", "Q5X.Integer"},
        {"Q5X.Integer", u"2147483648", "Q5X.Integer"},
        {"Q5X.Integer", u"-2147483649", "Q5X.Integer"},
        {"Q5X.Integer", std::u16string(u"7\0x", 3), "Q5X.Integer"},
        {"Q5X.Integer", u"7 ", "Q5X.Integer"},
        {"Q5X.Real", u"", "Q5X.Real"},
        {"Q5X.Real", u"one", "Q5X.Real"},
        {"Q5X.Real", u"1.5x", "Q5X.Real"},
        {"Q5X.Boolean", u"", "Q5X.Boolean"},
        {"Q5X.Boolean", u"yes", "Q5X.Boolean"},
        {"Q5X.Boolean", u"TRUE ", "Q5X.Boolean"},
        {"Q5X.String", u"a" + std::u16string(1, char16_t(0xD800)) + u"b", "Q5X.String"},
        {"Q5X.Integer", u"7" + std::u16string(1, char16_t(0xDC00)), "Q5X.Integer"},
    };
    LinkedWorld const w;
    for (Row const& r : rows)
        for (Deviant const d : {w.root(), w.deviant("readOnly")}) {
            String const text(r.text);
            SCOPED_TRACE(std::string(r.name) + " from \"" + text.to_string() + "\"");
            int const objects = w.home()->getObjects(w.root()).size();
            testsupport::expectRefusedUnchanged(
                w, [&] { w.factory("factory")->createFromString(d, String(r.name), text); },
                {"cannot convert text to " + r.type});
            EXPECT_EQ(w.home()->getObjects(w.root()).size(), objects);
        }
    // A number reads back only a mode that has no literal.
    EXPECT_EQ(vlc::SampleTimeMode(w.factory("factory")->createFromString(w.root(), String("SampleTimeMode"), String("5")))
                  .value(),
              5);
}

// A class by name under an id another object holds, or at an end of the
// range: the new object takes the id as the model's registry decides, and
// the objects that were there keep everything. After the largest id there
// is no fresh one, and a creation without an id says so and adds nothing.
TEST(BadInputFactory, ClassesUnderTakenAndEdgeIdsTakeTheirId)
{
    for (char const* name : {"Runnable", "Veltrane.metamodel.vlcomponent.Task"}) {
        LinkedWorld const w;
        for (std::int32_t id : edgeIds(w)) {
            SCOPED_TRACE(std::string(name) + " under " + std::to_string(id));
            std::string const before = w.observe();
            int const objects = w.home()->getObjects(w.root()).size();
            ClassObject const made = Q5X::convertHandle<ClassObject>(
                w.factory("factory")->createFromString(w.root(), String(name), Integer(id)));
            ASSERT_TRUE(made.get());
            EXPECT_EQ(made->getId().value(), id);
            EXPECT_EQ(w.home()->getObjectById(w.root(), id).get(), made.get());
            EXPECT_EQ(w.home()->getObjects(w.root()).size(), objects + 1);
            EXPECT_EQ(w.observe(), before) << "the objects that were there are as they were";
        }
        int const objects = w.home()->getObjects(w.root()).size();
        for (String const& text : {String(), String("1")}) {
            testsupport::expectRefusedUnchanged(
                w,
                [&] {
                    vlc::Factory const& f = w.factory("factory");
                    text.utf16().empty() ? f->createFromString(w.root(), String(name))
                                         : f->createFromString(w.root(), String(name), text);
                },
                {"no fresh object id left in the model"});
        }
        EXPECT_EQ(w.home()->getObjects(w.root()).size(), objects);
    }
}

// Factories and deviants that cannot serve a creation: a null factory
// handle, the factory of a destroyed model, and the home factory in a
// removed, a read-only and the null deviant. An object needs the model and
// a writable deviant; a value needs neither, and a name that names nothing
// needs nothing; a fresh id needs the model, for every name.
TEST(BadInputFactory, FactoriesAndDeviantsThatCannotCreate)
{
    enum Outcome { kValue, kEmpty, kRaises };
    struct Expect {
        Outcome outcome;
        std::vector<std::string> fragments = {};
    };
    struct Row {
        char const* factory;
        char const* deviant; // "own": the factory handle's deviant
        Expect object, objectWithId, value, valueWithId, nothing, nothingWithId;
    };
    std::vector<std::string> const nullRef = {testsupport::kNullRef};
    std::vector<std::string> const gone = {"object accessed after its model has been destroyed"};
    // The null deviant is refused as no live deviant, with the same text.
    std::vector<std::string> const removed = {"object accessed after its deviant has been removed"};
    std::vector<std::string> const readOnly = {"deviant is not writable"};
    Row const rows[] = {
        {"null", "root", {kRaises, nullRef}, {kRaises, nullRef}, {kRaises, nullRef}, {kRaises, nullRef},
         {kRaises, nullRef}, {kRaises, nullRef}},
        {"gone.Factory", "own", {kRaises, gone}, {kRaises, gone}, {kRaises, gone}, {kValue}, {kRaises, gone},
         {kEmpty}},
        {"gone.Factory", "root", {kRaises, gone}, {kRaises, gone}, {kRaises, gone}, {kValue}, {kRaises, gone},
         {kEmpty}},
        {"factory", "removed", {kRaises, removed}, {kRaises, removed}, {kRaises, removed}, {kValue},
         {kRaises, removed}, {kEmpty}},
        {"factory", "readOnly", {kRaises, readOnly}, {kRaises, readOnly}, {kValue}, {kValue}, {kEmpty}, {kEmpty}},
        {"factory", "null", {kRaises, removed}, {kRaises, removed}, {kRaises, removed}, {kValue},
         {kRaises, removed}, {kEmpty}},
    };
    struct Name {
        char const* name;
        Expect Row::*noId;
        Expect Row::*withId;
    };
    Name const names[] = {{"Runnable", &Row::object, &Row::objectWithId},
                          {"Veltrane.metamodel.vlcomponent.Clock", &Row::object, &Row::objectWithId},
                          {"SampleTimeMode", &Row::value, &Row::valueWithId},
                          {"Q5X.Real", &Row::value, &Row::valueWithId},
                          {"Factory", &Row::nothing, &Row::nothingWithId}};
    LinkedWorld const w;
    std::vector<ByName> const ways = overloads(w);
    for (Row const& r : rows)
        for (Name const& n : names)
            for (ByName const& way : ways) {
                SCOPED_TRACE(std::string(r.factory) + " in " + r.deviant + ": " + n.name + " by " + way.label);
                vlc::Factory const& f = w.factory(r.factory);
                Deviant const d = std::string(r.deviant) == "own" ? f.getDeviant() : w.deviant(r.deviant);
                bool const withId = way.label.rfind("id ", 0) == 0;
                Expect const& expect = r.*(withId ? n.withId : n.noId);
                Seen const before = Seen::of(w, edgeIds(w));
                if (expect.outcome == kRaises) {
                    testsupport::expectRefusedUnchanged(w, [&] { way.create(f, d, String(n.name)); },
                                                        expect.fragments);
                } else {
                    Object answer;
                    EXPECT_EQ(testsupport::raised([&] { answer = way.create(f, d, String(n.name)); }), std::nullopt);
                    EXPECT_EQ(static_cast<bool>(Q5X::ImmutableValueObject(answer).get()), expect.outcome == kValue);
                    EXPECT_EQ(static_cast<bool>(answer.get()), expect.outcome == kValue);
                }
                EXPECT_TRUE(Seen::of(w, edgeIds(w)) == before);
            }
}

// A factory made for a model handle that cannot hold it raises and leaves
// nothing behind. One made in a read-only deviant is made (its own writes
// run without the writability check) and still refuses to create there.
TEST(BadInputFactory, FactoriesForModelsThatCannotHoldThem)
{
    using FactoryIntf = vlc::NSInterface::FactoryIntf;
    struct Refused {
        char const* model;
        std::function<Q5X::Model(LinkedWorld const&)> handle;
        char const* fragment;
    };
    Refused const refused[] = {
        {"empty handle", [](LinkedWorld const&) { return Q5X::Model(); },
         "object cannot join a model through an invalid deviant"},
        {"destroyed model", [](LinkedWorld const& w) { return w.gone(); },
         "object cannot join a model through an invalid deviant"},
        {"removed deviant", [](LinkedWorld const& w) { return Q5X::Model(w.home().get(), w.deviant("removed")); },
         "object accessed after its deviant has been removed"},
    };
    LinkedWorld const w;
    for (Refused const& r : refused) {
        SCOPED_TRACE(r.model);
        testsupport::expectRefusedUnchanged(
            w, [&] { vlc::Factory(FactoryIntf::createNewFactory(r.handle(w)), Deviant()); }, {r.fragment});
    }

    Q5X::Model const readOnly(w.home().get(), w.deviant("readOnly"));
    vlc::Factory const f(FactoryIntf::createNewFactory(readOnly), readOnly.getDeviant());
    int const objects = w.home()->getObjects(w.root()).size();
    testsupport::expectRefusedUnchanged(
        w, [&] { f->createFromString(readOnly.getDeviant(), String("Runnable")); }, {"deviant is not writable"});
    EXPECT_EQ(w.home()->getObjects(w.root()).size(), objects);
}

} // namespace
