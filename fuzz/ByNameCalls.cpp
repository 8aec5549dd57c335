/*
 * Turns fuzz bytes into one createFromString call, makes it on a LinkedWorld and judges the
 * outcome. decodeByName picks the arguments from fixed tables or raw bytes, and runByName makes
 * the call between two snapshots of the models' object lists. What the answer must be is worked
 * out from the name, with a class table kept here, and compared with the object, value or null
 * that came back. A refusal by an accepted exception passes if the list sizes and the id's holder
 * stayed as they were. An empty result string means that the checks held.
 */
#include "ByNameCalls.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "BRIX/bad_any_cast.h"
#include "Q5X/Exception.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/ValueObjectFactory.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace reflectivefuzz {

namespace {

using testsupport::LinkedWorld;

std::u16string const kPrefix = u"Veltrane.metamodel.vlcomponent.";
std::u16string const kMode = u"SampleTimeMode";

// The classes a name creates, by their short names.
std::u16string const kClasses[] = {u"Model",       u"Parameter", u"DataStore",  u"DataPort",   u"FunctionPort",
                                   u"InterRateData", u"Runnable", u"SampleTime", u"Application", u"Namespace",
                                   u"Task",        u"Operation", u"Clock"};

// Puts one unit in by position, since a char16_t literal converted to a string ends at its first
// NUL. Adding a NUL to "Task" at 4 gives five units. The position may be at most text.size().
std::u16string withUnit(std::u16string text, std::size_t at, char16_t unit)
{
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), unit);
    return text;
}

// Every key, then names that are no key: near misses of keys, the two
// classes without one, value types of the runtime.
std::vector<std::u16string> const& names()
{
    // Built on first use and kept. The 13 classes give 26 keys, short form before dotted, and the
    // list below adds 30 names, 56 in all. decodeByName indexes with a value under 128, so entries
    // beyond the first 128 would never be picked.
    static std::vector<std::u16string> const table = [] {
        std::vector<std::u16string> all;
        for (std::u16string const& c : kClasses) {
            all.push_back(c);
            all.push_back(kPrefix + c);
        }
        all.insert(all.end(), {kMode, kPrefix + kMode, u"Q5X.Integer", u"Q5X.Real", u"Q5X.String", u"Q5X.Boolean",
                               u"", u"runnable", u"RUNNABLE", kPrefix + u"runnable", u"Runnable.", kPrefix + u"Task.",
                               u".Clock", u"Veltrane..metamodel.vlcomponent.Clock", u"vlcomponent.Clock",
                               u"Veltrane.metamodel.vlcomponent", kPrefix, u"Factory", kPrefix + u"Factory",
                               u"VLDataAttribute", kPrefix + u"VLDataAttribute", kPrefix + u"ImmutableTask",
                               kPrefix + u"SequenceOfClock", u"q5x.Integer", u"sampletimemode",
                               withUnit(u"Task", 4, u'\0'), withUnit(u"Task", 2, u'\0'),
                               withUnit(u"Task", 4, char16_t(0xD800)), std::u16string(300, u'T'),
                               kPrefix + u"Runnable" + std::u16string(40, u' ')});
        return all;
    }();
    return table;
}

std::vector<std::u16string> const& texts()
{
    // The checks in runByName do not look at the text, so an entry may be good or bad for the type
    // named. 2147483648 is one past the largest 32-bit integer.
    static std::vector<std::u16string> const table = {
        u"",    u"PERIODIC", u"CONTINUOUS", u"periodic", u"7",     u"1",          u"-2147483648", u"2147483648",
        u"0.5", u"nan",      u"-inf",       u"true",     u"FALSE", u"x",          u"PERIODIC ",   withUnit(u"7", 1, u'\0'),
        std::u16string(1, char16_t(0xDC00)), std::u16string(200, u'9')};
    return table;
}

// A name of the input's own bytes: ASCII as it stands, the top values as
// lone surrogates and a NUL, so that mutations reach keys and near misses.
std::u16string rawName(ByteReader& in)
{
    // 0 to 47 units. If the input ends inside the name, byte() gives 0 and the rest is filled with
    // NULs.
    std::size_t const length = in.byte() % 48;
    std::u16string name;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint8_t const b = in.byte();
        // 0xF3 becomes 0xD803 and 0xFE becomes 0xD80E, while 0x80 to 0xEF pass as code units of
        // the same value.
        name += b >= 0xF0 ? (b == 0xFF ? u'\0' : char16_t(0xD800 + (b & 0x0F))) : char16_t(b);
    }
    return name;
}

std::string printable(std::u16string const& text)
{
    std::string out;
    for (char16_t u : text.substr(0, 80)) {
        if (u >= 0x20 && u < 0x7F && u != '"') {
            out += static_cast<char>(u);
        } else {
            // Backslash, u, four hex digits and the ending NUL take 7 of the 8 bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(u));
            out += escaped;
        }
    }
    return '"' + out + (text.size() > 80 ? "\"..." : "\"");
}

// What the name asks for: the class it names, a value of the type it
// names, or nothing.
struct Wanted {
    // At most one of the two is set; with neither, the call has to answer null or raise.
    std::optional<std::u16string> dottedClass;
    std::optional<std::string> valueType;
};

Wanted wanted(std::u16string const& name)
{
    for (std::u16string const& c : kClasses)
        if (name == c || name == kPrefix + c)
            return {kPrefix + c, std::nullopt};
    // The short name also asks for the dotted type name, because typeName() is compared with that.
    if (name == kMode || name == kPrefix + kMode)
        return {std::nullopt, Q5X::String(kPrefix + kMode).to_string()};
    std::string const eightBit = Q5X::String(name).to_string();
    if (Q5X::ValueObjectFactory::isValueObjectType(eightBit))
        return {std::nullopt, eightBit};
    return {};
}

// The objects each live model lists in its root, and the holder of an id.
struct Counts {
    int home, other;
    Q5X::NSInterface::ClassObjectIntf const* holder;

    static Counts of(LinkedWorld const& w, std::int32_t id)
    {
        return {static_cast<int>(w.home()->getObjects(w.root()).size()),
                static_cast<int>(w.other()->getObjects(w.otherRoot()).size()),
                w.home()->getObjectById(w.root(), id).get()};
    }
};

// An answered object: of the named class, listed in the model of its
// factory in the deviant it is answered in, registered under a given id.
std::string checkObject(ByNameCall const& c, LinkedWorld const& w, Q5X::Object const& answer,
                        std::u16string const& dotted)
{
    auto* const object = Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(answer.get());
    if (!object)
        return "a class name answered no class object";
    if (Q5X::String(object->getVexoName(false)).utf16() != dotted)
        return std::string("the object made is a ") + object->getVexoName(false);
    Q5X::Deviant const d = answer.getDeviant();
    // Any label other than "factory" is taken for the other model, so a renamed label or a further
    // factory needs a change here.
    Q5X::Model const& model = c.factory->label == "factory" ? w.home() : w.other();
    if (object->getModelQ5X(d).get() != model.get() || !model->getObjects(d).contains(Q5X::ClassObject(object, d)))
        return "the object made is not listed in its factory's model";
    if (c.overload == ByNameCall::kGivenId && model->getObjectById(d, c.id).get() != object)
        return "the object made is not registered under its id";
    return {};
}

} // namespace

ByNameCall decodeByName(ByteReader& in, LinkedWorld const& world)
{
    // Text and id are read even for an overload that ignores them, so changing the overload byte
    // leaves the later bytes their meaning. On a used-up input the choices are the first ones:
    // kFreshId and the name "Model".
    ByNameCall c{};
    c.factory = &in.pick(world.factories());
    c.place = &in.pick(world.places());
    c.overload = static_cast<ByNameCall::Overload>(in.byte() % 3);
    std::uint8_t const which = in.byte();
    // The top bit chooses raw bytes. Otherwise 58, for instance, picks entry 58 % 56 = 2,
    // "Parameter".
    c.name = which & 0x80 ? rawName(in) : names()[which % names().size()];
    c.text = in.pick(texts());
    // Half the ids are those other objects hold.
    std::uint8_t const id = in.byte();
    if (id & 0x80) {
        auto const* holder = world.targets()[id % world.targets().size()].object;
        // A target without an object gives the largest 32-bit id instead.
        c.id = holder ? holder->getId().value() : std::numeric_limits<std::int32_t>::max();
    } else {
        c.id = static_cast<std::int32_t>(LinkedWorld::edgeIds()[id % LinkedWorld::edgeIds().size()]);
    }
    return c;
}

std::string ByNameCall::log() const
{
    std::string const how = overload == kFreshId         ? ""
                            : overload == kFreshIdAndText ? ", " + printable(text)
                                                          : ", id " + std::to_string(id);
    return factory->label + ".createFromString(" + place->label + ", " + printable(name) + how + ")\n";
}

std::string runByName(ByNameCall const& c, LinkedWorld& world)
{
    Counts const before = Counts::of(world, c.id);
    Q5X::Object answer;
    bool raised = false;
    try {
        Q5X::String const name(c.name);
        Q5X::Deviant const d = c.place->deviant;
        switch (c.overload) {
        case ByNameCall::kFreshId: answer = c.factory->factory->createFromString(d, name); break;
        case ByNameCall::kFreshIdAndText:
            answer = c.factory->factory->createFromString(d, name, Q5X::String(c.text));
            break;
        case ByNameCall::kGivenId: answer = c.factory->factory->createFromString(d, name, Q5X::Integer(c.id)); break;
        }
    } catch (Q5X::Exception const&) {
        raised = true;
    } catch (BRIX::bad_any_cast const&) {
        raised = true;
    } catch (std::exception const& e) {
        return std::string("unexpected exception: ") + e.what();
    } catch (...) {
        return "unexpected exception of an unknown type";
    }
    Wanted const want = wanted(c.name);
    bool made = false;
    if (!raised) {
        if (want.dottedClass) {
            if (std::string const wrong = checkObject(c, world, answer, *want.dottedClass); !wrong.empty())
                return wrong;
            made = true;
            // Only an object that passed checkObject becomes a target for later calls.
            world.keepCreated(answer);
        } else if (want.valueType) {
            auto* const value = Q5X::convertPointer<Q5X::NSInterface::ValueObjectIntf>(answer.get());
            if (!value || value->typeName() != *want.valueType)
                return "a value type's name answered no value of that type";
        } else if (answer.get()) {
            return "a name of nothing answered an object";
        }
    }
    // Only the object made may join a list, and only in its root.
    Counts const after = Counts::of(world, c.id);
    // With 12 objects listed in the home root, one made there must leave 13 and the other count
    // unchanged; one made in a deviant that is neither root must leave both counts alone.
    bool const inHomeRoot = made && answer.getDeviant() == world.root();
    bool const inOtherRoot = made && answer.getDeviant() == world.otherRoot();
    if (after.home != before.home + int(inHomeRoot) || after.other != before.other + int(inOtherRoot))
        return "the objects listed changed beyond the object made";
    // A creation under a given id may change its holder, so the holders are compared only when
    // nothing was made.
    if (!made && after.holder != before.holder)
        return "a creation that made nothing moved an id";
    return {};
}

} // namespace reflectivefuzz
