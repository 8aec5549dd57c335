// The factory's identity: its construction for a model, the name map, the
// creation by name and the typed creates.
#include "VeltranemetamodelvlcomponentFactoryImpl.h"

#include <string_view>

#include "Q5X/ValueObjectFactory.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "kernel/util/AssertionsOff.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

namespace {

using ::Q5X::Deviant;
using ::Q5X::Integer;
using ::Q5X::Real;
using ::Veltrane::metamodel::foundation::Domain;

constexpr char const* kSource = "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFactoryImpl";
constexpr std::string_view kPackagePrefix = "Veltrane.metamodel.vlcomponent.";
constexpr char const* kSampleTimeModeType = "Veltrane.metamodel.vlcomponent.SampleTimeMode";

// The short names, in kind order.
constexpr char const* kKindNames[] = {"Model",       "Parameter", "DataStore",   "DataPort",      "FunctionPort",
                                      "InterRateData", "Runnable", "SampleTime", "Application", "Namespace",
                                      "Task",        "Operation", "Clock",       "SampleTimeMode"};
static_assert(std::size(kKindNames) == FactoryImpl::kSampleTimeMode + 1);

// Kinds 0 to 12: a new object of X under the id, as the runtime's object.
using Creator = ::Q5X::Object (*)(::Q5X::Model const&, Integer const&);
template <class X>
::Q5X::Object createAs(::Q5X::Model const& model, Integer const& id)
{
    X const created = X::createWithId(model, id);
    return ::Q5X::Object(::Q5X::primary(created.get()), created.getDeviant());
}
constexpr Creator kCreators[] = {&createAs<Model>,         &createAs<Parameter>,     &createAs<DataStore>,
                                 &createAs<DataPort>,      &createAs<FunctionPort>,  &createAs<InterRateData>,
                                 &createAs<Runnable>,      &createAs<SampleTime>,    &createAs<Application>,
                                 &createAs<Namespace>,     &createAs<Task>,          &createAs<Operation>,
                                 &createAs<Clock>};
static_assert(std::size(kCreators) == FactoryImpl::kSampleTimeMode);

// A value of the type, made from the text, or the type's default.
::Q5X::Object valueOf(std::string const& type, ::Q5X::String const* text)
{
    using ::Q5X::ValueObjectFactory;
    return ::Q5X::Object(text ? ValueObjectFactory::createFromString(type, *text) : ValueObjectFactory::create(type));
}

// The name as the map's key, built in buf without allocating. Keys are
// ASCII and no longer than buf: a name outside that is no key.
constexpr std::size_t kLongestKey = 64;
bool asKey(::Q5X::String const& name, char (&buf)[kLongestKey], std::string_view& key)
{
    std::u16string const& text = name.utf16();
    if (text.size() > kLongestKey)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80)
            return false;
        buf[i] = static_cast<char>(text[i]);
    }
    key = std::string_view(buf, text.size());
    return true;
}

} // namespace

FactoryImpl::FactoryImpl() { ::Q5X::raiseAt(kSource, 523, "factory cannot be default constructed"); }

// The count is held while the factory builds, so that the handles made and
// dropped on the way never delete it, and dropped without a delete at the
// end. The factory's own writes run with the writability assertions off.
// A failure takes the factory out of the model and takes its state out of
// whichever deviant holds it, while the count is still held; the new
// expression then frees the object.
FactoryImpl::FactoryImpl(::Q5X::Model const& model)
{
    holdCount();
    Deviant const d = model.getDeviant();
    try {
        attach(d.getRootDeviant());
        ::Q5X::AssertionsOff const off;
        using Table = ::Q5X::Deviations<FactoryDeviantImpl>;
        Table::NewState state(Table::asDeviantImpl(createDeviation(d)));
        table().replaceState(d, state.get());
        state.release();
        initObjectKinds();
        setOnlyModelQ5X(d, model);
        setOnlyContainerQ5X(d, ::Q5X::ClassObject(::Q5X::convertPointer<ClassObjectIntf>(model.get()), d));
    } catch (...) {
        abandon(d);
        dropHold();
        throw;
    }
    dropHold();
}

FactoryImpl::~FactoryImpl() = default;

::Q5X::ImmutableClass FactoryImpl::metaClass() { return ImmutableFactory::MetaClass(); }

std::map<std::string, FactoryImpl::ObjectKind, std::less<>>& FactoryImpl::getObjectKindMap()
{
    static std::map<std::string, ObjectKind, std::less<>> kinds;
    return kinds;
}

void FactoryImpl::initObjectKinds()
{
    auto& kinds = getObjectKindMap();
    if (!kinds.empty())
        return;
    for (int k = kModel; k <= kSampleTimeMode; ++k) {
        kinds.emplace(kKindNames[k], ObjectKind(k));
        kinds.emplace(std::string(kPackagePrefix) + kKindNames[k], ObjectKind(k));
    }
}

// The state read first makes the access checks, after which the table's
// effective deviant is the one it serves.
::Q5X::Model FactoryImpl::modelIn(Deviant d) const
{
    FactoryDeviantImpl const* const state = readState(d);
    return state->getModelQ5X(table().effectiveDeviant(d));
}

::Q5X::Object FactoryImpl::createFromString(Deviant d, ::Q5X::String const& type)
{
    ::Q5X::Model const model = modelIn(d);
    return create(d, &model, type, model->getNextObjectId(model.getDeviant()), nullptr);
}

::Q5X::Object FactoryImpl::createFromString(Deviant d, ::Q5X::String const& type, ::Q5X::String const& text)
{
    ::Q5X::Model const model = modelIn(d);
    return create(d, &model, type, model->getNextObjectId(model.getDeviant()), &text);
}

::Q5X::Object FactoryImpl::createFromString(Deviant d, ::Q5X::String const& type, Integer const& id)
{
    return create(d, nullptr, type, id, nullptr);
}

::Q5X::Object FactoryImpl::createObject(Deviant d, ::Q5X::String const& type, Integer id, ::Q5X::String const* value)
{
    return create(d, nullptr, type, id, value);
}

// Only a raised failure of the writability check stops a creation; its
// answer is not needed. The check is made where the object will be made.
::Q5X::Object FactoryImpl::create(Deviant d, ::Q5X::Model const* known, ::Q5X::String const& type, Integer id,
                                  ::Q5X::String const* value)
{
    auto const& kinds = getObjectKindMap();
    char buf[kLongestKey];
    std::string_view key;
    auto const it = asKey(type, buf, key) ? kinds.find(key) : kinds.end();
    if (it == kinds.end()) {
        std::string const name = type.to_string();
        return ::Q5X::ValueObjectFactory::isValueObjectType(name) ? valueOf(name, value) : ::Q5X::Object();
    }
    if (it->second == kSampleTimeMode)
        return valueOf(kSampleTimeModeType, value);
    ::Q5X::Model const model = known ? *known : modelIn(d);
    model.getDeviant().assertWritable(nullptr);
    return kCreators[it->second](model, id);
}

// The typed creates, in the factory's model.
Model FactoryImpl::createModel(Deviant d) { return Model::create(modelIn(d)); }
Model FactoryImpl::createModel(Deviant d, Operation initialize, String name)
{
    return Model::create(modelIn(d), std::move(initialize), std::move(name));
}
Parameter FactoryImpl::createParameter(Deviant d) { return Parameter::create(modelIn(d)); }
Parameter FactoryImpl::createParameter(Deviant d, String qid, ValueType type, String name)
{
    return Parameter::create(modelIn(d), std::move(qid), std::move(type), std::move(name));
}
DataStore FactoryImpl::createDataStore(Deviant d) { return DataStore::create(modelIn(d)); }
DataStore FactoryImpl::createDataStore(Deviant d, String qid, ValueType type, String name)
{
    return DataStore::create(modelIn(d), std::move(qid), std::move(type), std::move(name));
}
DataPort FactoryImpl::createDataPort(Deviant d) { return DataPort::create(modelIn(d)); }
DataPort FactoryImpl::createDataPort(Deviant d, Runnable runnable, SampleTime sampleTime, String qid, ValueType type,
                                     String name)
{
    return DataPort::create(modelIn(d), std::move(runnable), std::move(sampleTime), std::move(qid), std::move(type),
                            std::move(name));
}
FunctionPort FactoryImpl::createFunctionPort(Deviant d) { return FunctionPort::create(modelIn(d)); }
FunctionPort FactoryImpl::createFunctionPort(Deviant d, SampleTime sampleTime, String body, String language,
                                             String name)
{
    return FunctionPort::create(modelIn(d), std::move(sampleTime), std::move(body), std::move(language),
                                std::move(name));
}
InterRateData FactoryImpl::createInterRateData(Deviant d) { return InterRateData::create(modelIn(d)); }
InterRateData FactoryImpl::createInterRateData(Deviant d, Runnable readerGroup, Runnable writerGroup, String qid,
                                               ValueType type, String name)
{
    return InterRateData::create(modelIn(d), std::move(readerGroup), std::move(writerGroup), std::move(qid),
                                 std::move(type), std::move(name));
}
Runnable FactoryImpl::createRunnable(Deviant d) { return Runnable::create(modelIn(d)); }
Runnable FactoryImpl::createRunnable(Deviant d, SampleTime sampleTime, String body, String language, String name)
{
    return Runnable::create(modelIn(d), std::move(sampleTime), std::move(body), std::move(language),
                            std::move(name));
}
SampleTime FactoryImpl::createSampleTime(Deviant d) { return SampleTime::create(modelIn(d)); }
SampleTime FactoryImpl::createSampleTime(Deviant d, Real period) { return SampleTime::create(modelIn(d), period); }
Application FactoryImpl::createApplication(Deviant d) { return Application::create(modelIn(d)); }
Application FactoryImpl::createApplication(Deviant d, Namespace globalNamespace, Domain domain, String name)
{
    return Application::create(modelIn(d), std::move(globalNamespace), std::move(domain), std::move(name));
}
Namespace FactoryImpl::createNamespace(Deviant d) { return Namespace::create(modelIn(d)); }
Namespace FactoryImpl::createNamespace(Deviant d, String name) { return Namespace::create(modelIn(d), std::move(name)); }
Task FactoryImpl::createTask(Deviant d) { return Task::create(modelIn(d)); }
Task FactoryImpl::createTask(Deviant d, Integer priority, String name)
{
    return Task::create(modelIn(d), priority, std::move(name));
}
Operation FactoryImpl::createOperation(Deviant d) { return Operation::create(modelIn(d)); }
Operation FactoryImpl::createOperation(Deviant d, String body, String language, String name)
{
    return Operation::create(modelIn(d), std::move(body), std::move(language), std::move(name));
}
Clock FactoryImpl::createClock(Deviant d) { return Clock::create(modelIn(d)); }
Clock FactoryImpl::createClock(Deviant d, Real tickSize, Real lifeSpan, String name)
{
    return Clock::create(modelIn(d), tickSize, lifeSpan, std::move(name));
}

} // namespace NSImplementation

Factory NSInterface::FactoryIntf::This(::Q5X::Deviant d) { return Factory(this, d); }
ImmutableFactory NSInterface::FactoryIntf::This(::Q5X::Deviant d) const { return ImmutableFactory(this, d); }

} // namespace Veltrane::metamodel::vlcomponent
