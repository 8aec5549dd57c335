/*
 * Builds the table that describes each model class to the stress histories: its properties, the
 * classes it counts as, and how to create it, with or without initial values. Entries are first
 * written with property names, and build() then turns those names into indices in later passes,
 * which depend on every entry having its complete property list. Class indices, property positions
 * and the introspection ids are three separate numberings. The value functions at the end map a
 * small index to a plain value for the oracle and to the matching runtime object, so that both
 * sides of a comparison start from the same number or text.
 */
#include "Schema.h"

#include <cstring>
#include <stdexcept>

#include "Q5X/NSInterface/ClassObjectIntf.h"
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
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "kernel/util/PrimaryChain.h"

namespace stress {

namespace vlc = Veltrane::metamodel::vlcomponent;
namespace vif = vlc::NSInterface;

namespace {

// Class indices, in the order of the entries below.
enum : int {
    // The numbering must match the push_back order in build(), because a property's target is used
    // directly as a position in the finished vector. An entry added in the middle without its
    // enumerator here would make later targets name the wrong class.
    kSampleTime,
    kTask,
    kRunnable,
    kDataPort,
    kDataStore,
    kInterRateData,
    kFunctionPort,
    kClock,
    kOperation,
    kParameter,
    kModel,
    kNamespace,
    kApplication,
    kValueType,
};

// Declared ahead because created() calls it on a type from another namespace, where
// argument-dependent lookup would not find this function.
template <class X>
Q5X::ClassObject asClassObject(X const& x);

// Gives every class's plain create the same signature, so its address can be stored in the class
// entry.
template <class X>
Q5X::ClassObject created(Q5X::Model const& model)
{
    return asClassObject(X::create(model));
}

// Rebuilds an untyped handle from the primary object and the deviant of the typed one, so the
// result still refers to the object as seen by that deviant.
template <class X>
Q5X::ClassObject asClassObject(X const& x)
{
    return Q5X::ClassObject(Q5X::primary(x.get()), x.getDeviant());
}

// A target as the typed handle a create function takes; empty stays empty.
template <class X>
X as(Q5X::ClassObject const& c)
{
    return c.get() ? Q5X::convertHandle<X>(c) : X();
}

// The argument is a value index, not a value. For strings it must be 0 to 2, since oracleText does
// not check it.
Q5X::String text(int value) { return Q5X::String(oracleText(ValueType::String, value)); }
Q5X::Real real(int value) { return Q5X::Real(oracleValue(ValueType::Real, value)); }

// An initial of 0 stands for false in a Boolean attribute; attributes that start as true pass 1.
Property attribute(char const* name, Q5X::IntrospectiveMethods const* table, unsigned id, ValueType type,
                   double initial = 0)
{
    Property p{name, table, id, Kind::Attribute};
    p.type = type;
    p.initial = initial;
    return p;
}

// The opposite end is kept only as a name here, since the target's entry may not exist yet; the
// last pass of build() fills in its class and position. One-way references and plain lists pass no
// opposite.
Property reference(char const* name, Q5X::IntrospectiveMethods const* table, unsigned id, Kind kind, int target,
                   char const* opposite = nullptr, bool optional = false)
{
    Property p{name, table, id, kind};
    p.target = target;
    p.opposite = opposite;
    p.optional = optional;
    return p;
}

// A single containment whose child the container's packaged elements list
// as well.
Property listedToo(Property p)
{
    p.alsoListed = true;
    return p;
}

// The properties a class inherits from the package's Operation and
// VLDataAttribute, read through those classes' tables.
void addOperation(std::vector<Property>& ps)
{
    // Ids restart at 1 in this table, so a property is identified by its table and id together. A
    // Runnable thus has two properties with id 1: dataPort from its own table and body from this
    // one.
    auto const* t = &vif::OperationIntf::sIntrospectiveMethods;
    ps.push_back(attribute("body", t, 1, ValueType::String));
    ps.push_back(attribute("language", t, 2, ValueType::String));
    ps.push_back(attribute("isStatic", t, 3, ValueType::Boolean));
}

// Appends QID and Type after the class's own properties, so their positions differ by class: QID
// is at 3 in DataPort but at 2 in DataStore.
void addDataAttribute(std::vector<Property>& ps)
{
    auto const* t = &vif::VLDataAttributeIntf::sIntrospectiveMethods;
    ps.push_back(attribute("QID", t, 1, ValueType::String));
    ps.push_back(reference("Type", t, 2, Kind::OneWay, kValueType));
}

// The container every object has, last in every class.
Property container()
{
    // It must stay last because the oracle's containerOf reads the container from the back of an
    // object's values. It names no opposite, as one class can be contained through several
    // properties.
    return {"container", &Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods, 3, Kind::Container};
}

// Works in a fixed order: entries, then containers, then the indices of valued properties, then
// opposite ends. Each later step looks up names that the earlier ones must already have put in
// place.
std::vector<ClassEntry> build()
{
    std::vector<ClassEntry> s;
    auto const* st = &vif::SampleTimeIntf::sIntrospectiveMethods;
    s.push_back({"SampleTime",
                 &created<vlc::SampleTime>,
                 {attribute("Mode", st, 1, ValueType::Mode), attribute("Period", st, 2, ValueType::Real)},
                 {kSampleTime},
                 {{"Period"}, [](Q5X::Model const& m, Q5X::ClassObject const&, Q5X::ClassObject const&, int v) {
                      // The names in front of the function list what this create sets, and v picks
                      // the value. Here v = 1 gives a Period of 0.002.
                      return asClassObject(vlc::SampleTime::create(m, real(v)));
                  }}});

    auto const* ta = &vif::TaskIntf::sIntrospectiveMethods;
    s.push_back({"Task",
                 &created<vlc::Task>,
                 {reference("Runnable", ta, 1, Kind::MultiEnd, kRunnable, "task"),
                  attribute("Priority", ta, 2, ValueType::Integer)},
                 {kTask},
                 {{"Priority"}, [](Q5X::Model const& m, Q5X::ClassObject const&, Q5X::ClassObject const&, int v) {
                      // The oracle keeps numbers as double, so the value is narrowed back; v = 0,
                      // 1, 2 give -5, 5 and 15, which convert exactly.
                      auto const priority = static_cast<std::int32_t>(oracleValue(ValueType::Integer, v));
                      return asClassObject(vlc::Task::create(m, priority, "task"));
                  }}});

    auto const* ru = &vif::RunnableIntf::sIntrospectiveMethods;
    ClassEntry runnable{"Runnable",
                        &created<vlc::Runnable>,
                        {reference("dataPort", ru, 1, Kind::MultiEnd, kDataPort, "Runnable"),
                         reference("dsWrite", ru, 2, Kind::MultiEnd, kDataStore, "WriterGroup"),
                         reference("dsRead", ru, 3, Kind::MultiEnd, kDataStore, "ReaderGroup"),
                         reference("irRead", ru, 4, Kind::MultiEnd, kInterRateData, "ReaderGroup"),
                         reference("irWrite", ru, 5, Kind::MultiEnd, kInterRateData, "WriterGroup"),
                         reference("task", ru, 6, Kind::SingleEnd, kTask, "Runnable", true),
                         reference("sampleTime", ru, 7, Kind::OneWay, kSampleTime),
                         reference("functionPort", ru, 8, Kind::Containment, kFunctionPort, "container")},
                        {kRunnable},
                        {{"sampleTime", "body", "language"},
                         [](Q5X::Model const& m, Q5X::ClassObject const& s, Q5X::ClassObject const&, int v) {
                             // One index feeds both text arguments, so body and language always
                             // receive the same string. An empty sample time handle is passed on
                             // as an empty typed one.
                             return asClassObject(
                                 vlc::Runnable::create(m, as<vlc::SampleTime>(s), text(v), text(v), "runnable"));
                         }}};
    // Has to come before the copy below, or function ports would lack body, language and isStatic.
    addOperation(runnable.properties);
    // A function port is a runnable: the same properties at the same places.
    ClassEntry const runnableShape = runnable;
    s.push_back(runnable);

    auto const* dp = &vif::DataPortIntf::sIntrospectiveMethods;
    ClassEntry port{"DataPort",
                    &created<vlc::DataPort>,
                    {reference("Runnable", dp, 1, Kind::SingleEnd, kRunnable, "dataPort"),
                     reference("SampleTime", dp, 2, Kind::OneWay, kSampleTime),
                     attribute("IsFrame", dp, 3, ValueType::Boolean)},
                    {kDataPort},
                    {{"Runnable", "SampleTime", "QID"},
                     [](Q5X::Model const& m, Q5X::ClassObject const& r, Q5X::ClassObject const& s, int v) {
                         // The two object arguments follow the order of the names above: the
                         // runnable first, then the sample time.
                         return asClassObject(vlc::DataPort::create(m, as<vlc::Runnable>(r), as<vlc::SampleTime>(s),
                                                                    text(v), {}, "port"));
                     }}};
    addDataAttribute(port.properties);
    s.push_back(port);

    auto const* ds = &vif::DataStoreIntf::sIntrospectiveMethods;
    // Has no valued create, so its list of set names stays empty and the later index pass adds
    // nothing for it.
    ClassEntry store{"DataStore",
                     &created<vlc::DataStore>,
                     {reference("WriterGroup", ds, 1, Kind::SingleEnd, kRunnable, "dsWrite", true),
                      reference("ReaderGroup", ds, 2, Kind::MultiEnd, kRunnable, "dsRead")},
                     {kDataStore}};
    addDataAttribute(store.properties);
    s.push_back(store);

    auto const* ir = &vif::InterRateDataIntf::sIntrospectiveMethods;
    // Both Require flags start as true, unlike the other Boolean attributes. The two groups lead
    // back to different lists of Runnable, irRead and irWrite.
    ClassEntry ird{"InterRateData",
                   &created<vlc::InterRateData>,
                   {reference("ReaderGroup", ir, 1, Kind::SingleEnd, kRunnable, "irRead"),
                    reference("WriterGroup", ir, 2, Kind::SingleEnd, kRunnable, "irWrite"),
                    attribute("RequireDataIntegrity", ir, 3, ValueType::Boolean, 1),
                    attribute("RequireDeterministicTransfer", ir, 4, ValueType::Boolean, 1)},
                   {kInterRateData},
                   {{"ReaderGroup", "WriterGroup", "QID"},
                    [](Q5X::Model const& m, Q5X::ClassObject const& r, Q5X::ClassObject const& w, int v) {
                        return asClassObject(vlc::InterRateData::create(m, as<vlc::Runnable>(r), as<vlc::Runnable>(w),
                                                                        text(v), {}, "signal"));
                    }}};
    addDataAttribute(ird.properties);
    s.push_back(ird);

    // Equal positions matter beyond saving text: a DataPort's Runnable end resolves to property 0
    // of Runnable, and that same position has to be dataPort when the object is a function port.
    ClassEntry port2 = runnableShape;
    port2.name = "FunctionPort";
    port2.create = &created<vlc::FunctionPort>;
    // Lists Runnable as well as the class itself, so a function port also counts as a runnable.
    port2.kinds = {kFunctionPort, kRunnable};
    // Only the function is replaced; the copied names still apply. Keeping the copied function
    // would create a plain Runnable instead.
    port2.valued.create = [](Q5X::Model const& m, Q5X::ClassObject const& s, Q5X::ClassObject const&, int v) {
        return asClassObject(vlc::FunctionPort::create(m, as<vlc::SampleTime>(s), text(v), text(v), "port"));
    };
    s.push_back(port2);

    // The valued create passes the same number for TickSize and LifeSpan, for example 0.003 for
    // both when v = 2.
    auto const* cl = &vif::ClockIntf::sIntrospectiveMethods;
    s.push_back({"Clock",
                 &created<vlc::Clock>,
                 {attribute("TickSize", cl, 1, ValueType::Real), attribute("LifeSpan", cl, 2, ValueType::Real),
                  reference("SpawnedTask", cl, 3, Kind::Containment, kTask, "container")},
                 {kClock},
                 {{"TickSize", "LifeSpan"},
                  [](Q5X::Model const& m, Q5X::ClassObject const&, Q5X::ClassObject const&, int v) {
                      return asClassObject(vlc::Clock::create(m, real(v), real(v), "clock"));
                  }}});

    ClassEntry operation{"Operation", &created<vlc::Operation>, {}, {kOperation}};
    addOperation(operation.properties);
    s.push_back(operation);

    ClassEntry parameter{"Parameter", &created<vlc::Parameter>, {}, {kParameter}};
    addDataAttribute(parameter.properties);
    s.push_back(parameter);

    // Ids do not follow positions here: sampleTime has id 14 at position 10, and checksum has id
    // 11 at position 13. Code must take the id from the property and never derive it from the
    // index.
    auto const* mo = &vif::ModelIntf::sIntrospectiveMethods;
    s.push_back({"Model",
                 &created<vlc::Model>,
                 {reference("ownedParameter", mo, 1, Kind::Containment, kParameter, "container"),
                  reference("globalParameter", mo, 2, Kind::List, kParameter),
                  reference("parameterArgument", mo, 3, Kind::Containment, kParameter, "container"),
                  reference("globalDataStore", mo, 4, Kind::List, kDataStore),
                  reference("inport", mo, 5, Kind::Containment, kDataPort, "container"),
                  reference("outport", mo, 6, Kind::Containment, kDataPort, "container"),
                  reference("functionInport", mo, 7, Kind::Containment, kFunctionPort, "container"),
                  reference("functionOutport", mo, 8, Kind::List, kFunctionPort),
                  reference("interRateSignal", mo, 9, Kind::Containment, kInterRateData, "container"),
                  reference("runnable", mo, 10, Kind::Containment, kRunnable, "container"),
                  reference("sampleTime", mo, 14, Kind::List, kSampleTime),
                  reference("initialize", mo, 12, Kind::SingleContainment, kOperation, "container"),
                  reference("terminate", mo, 13, Kind::SingleContainment, kOperation, "container", true),
                  {"checksum", mo, 11, Kind::Numbers, ValueType::Integer}},
                 {kModel}});

    // Parameters and data stores can be contained here, while a Model holds data stores only in a
    // plain list without an opposite end.
    auto const* ns = &vif::NamespaceIntf::sIntrospectiveMethods;
    s.push_back({"Namespace",
                 &created<vlc::Namespace>,
                 {reference("Type", ns, 1, Kind::Containment, kValueType, "container"),
                  reference("Parameter", ns, 2, Kind::Containment, kParameter, "container"),
                  reference("DataStore", ns, 3, Kind::Containment, kDataStore, "container")},
                 {kNamespace}});

    auto const* ap = &vif::ApplicationIntf::sIntrospectiveMethods;
    s.push_back({"Application",
                 &created<vlc::Application>,
                 {reference("Model", ap, 1, Kind::Containment, kModel, "container"),
                  listedToo(reference("GlobalNamespace", ap, 2, Kind::SingleContainment, kNamespace, "container")),
                  reference("Clock", ap, 3, Kind::Containment, kClock, "container"),
                  reference("Task", ap, 4, Kind::List, kTask)},
                 {kApplication}});

    // The foundation's value types, which data attributes name and
    // namespaces contain; the factory does not make them.
    ClassEntry valueType{"ValueType", &created<Veltrane::metamodel::foundation::ValueType>, {}, {kValueType}};
    valueType.byName = false;
    s.push_back(valueType);

    // Done once all entries exist, so the copied FunctionPort gets exactly one container. It must
    // precede the lookups below, because containments name "container" as their opposite and would
    // otherwise throw.
    for (ClassEntry& c : s)
        c.properties.push_back(container());

    // Throws on an unknown name, so a misspelt entry in a set list stops the build instead of
    // leaving a bad index.
    auto const indexOf = [](ClassEntry const& c, char const* name) {
        for (std::size_t i = 0; i < c.properties.size(); ++i)
            if (std::strcmp(c.properties[i].name, name) == 0)
                return static_cast<int>(i);
        throw std::logic_error(std::string("no property ") + name);
    };
    // Keeps the order of the names, so indices line up with them: Runnable's sampleTime, body and
    // language become 6, 8 and 9.
    for (ClassEntry& c : s)
        for (char const* name : c.valued.sets)
            c.valued.properties.push_back(indexOf(c, name));

    // Both ends of every association name each other.
    for (ClassEntry& c : s)
        for (Property& p : c.properties) {
            // Attributes, one-way references, plain lists and the container itself have no
            // opposite and are passed over.
            if (!p.opposite)
                continue;
            auto const& other = s.at(static_cast<std::size_t>(p.target)).properties;
            for (std::size_t i = 0; i < other.size(); ++i)
                if (std::strcmp(other[i].name, p.opposite) == 0) {
                    // For example, DataStore's WriterGroup targets Runnable and names dsWrite, so
                    // it gets class 2 and property 1. The comparison is case-sensitive, and
                    // property names must be unique within a class.
                    p.oppositeClass = p.target;
                    p.oppositeProperty = static_cast<int>(i);
                }
            // Relies on the position being negative until a match is found.
            if (p.oppositeProperty < 0)
                throw std::logic_error(std::string("no opposite end ") + p.opposite);
        }
    return s;
}

} // namespace

// Built on the first call and shared afterwards, so references and indices into it stay valid for
// the whole run. If build() throws, the exception reaches the caller and the next call builds
// again.
std::vector<ClassEntry> const& schema()
{
    static std::vector<ClassEntry> const s = build();
    return s;
}

// Valid indices run from 0 to one below this count. The 3 must agree with the number of entries in
// kTexts.
int valueCount(ValueType t) { return t == ValueType::Boolean ? 2 : 3; }

// Yields the number the oracle stores for an index. Strings give 0 here because their content
// travels through oracleText.
double oracleValue(ValueType t, int index)
{
    switch (t) {
    case ValueType::Real:
        // Adding 1 keeps index 0 above zero, so no Real value equals the default initial of 0.
        return 0.001 * (index + 1);
    case ValueType::Integer:
        return 10 * index - 5;
    case ValueType::Boolean:
        return index & 1;
    case ValueType::Mode:
        return index + 1; // never PERIODIC, so a set from the default writes
    case ValueType::String:
        return 0;
    }
    return 0;
}

// Index must be below valueCount for strings, as the array is read unchecked. Other types ignore
// the index and give an empty string.
std::string oracleText(ValueType t, int index)
{
    static char const* const kTexts[] = {"", "x = 1;", "qid://a"};
    return t == ValueType::String ? kTexts[index] : std::string();
}

// Takes its numbers and texts from the two functions above, so a changed value reaches the oracle
// and the runtime together. A new value type needs a case here as well as in oracleValue.
Q5X::Object liveValue(ValueType t, int index)
{
    switch (t) {
    case ValueType::Real:
        return Q5X::Real(oracleValue(t, index));
    case ValueType::Integer:
        return Q5X::Integer(static_cast<std::int32_t>(oracleValue(t, index)));
    case ValueType::Boolean:
        return Q5X::Boolean(oracleValue(t, index) != 0);
    case ValueType::Mode:
        return vlc::SampleTimeMode(static_cast<int>(oracleValue(t, index)));
    case ValueType::String:
        return Q5X::String(oracleText(t, index));
    }
    return Q5X::Object();
}

} // namespace stress
