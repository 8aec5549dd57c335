#pragma once
// The identity of a factory: the object through which the runtime creates
// the package's objects in one model, by metaclass name or through the
// typed creates. It is an object of that model (its container too) with
// one state per deviant, but it is never marked created, registered under
// an id or listed among the model's objects. Its levels are the runtime's
// object, class object and factory object, and Factory; it has no property,
// so its walkers take only the frame's steps.
#include <functional>
#include <map>
#include <string>

#include "NSDeviant/VeltranemetamodelvlcomponentFactoryDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class FactoryImpl final : public ::Q5X::IdentityObject<FactoryImpl, FactoryDeviantImpl> {
public:
    static constexpr char const* kClassName = "FactoryImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Factory";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableFactory";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFactoryImpl", 286};

    // What a name creates; also the order of the typed create pairs.
    enum ObjectKind {
        kModel,
        kParameter,
        kDataStore,
        kDataPort,
        kFunctionPort,
        kInterRateData,
        kRunnable,
        kSampleTime,
        kApplication,
        kNamespace,
        kTask,
        kOperation,
        kClock,
        kSampleTimeMode,
    };

    // A factory is made only for a model; this one always raises.
    FactoryImpl();
    // The factory of the model, in the model handle's deviant, with count 0.
    explicit FactoryImpl(::Q5X::Model const& model);
    ~FactoryImpl() override;

    // The Factory metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The short and the dotted name of every kind, shared by all factories;
    // filled by the first factory.
    static std::map<std::string, ObjectKind, std::less<>>& getObjectKindMap();
    static void initObjectKinds();

    // By name: a fresh id of the model for the first two, the given one for
    // the third; all lead to createObject.
    ::Q5X::Object createFromString(::Q5X::Deviant d, ::Q5X::String const& type) override;
    ::Q5X::Object createFromString(::Q5X::Deviant d, ::Q5X::String const& type, ::Q5X::String const& text) override;
    ::Q5X::Object createFromString(::Q5X::Deviant d, ::Q5X::String const& type, ::Q5X::Integer const& id) override;

    Model createModel(::Q5X::Deviant d) override;
    Model createModel(::Q5X::Deviant d, Operation initialize, String name) override;
    Parameter createParameter(::Q5X::Deviant d) override;
    Parameter createParameter(::Q5X::Deviant d, String qid, ValueType type, String name) override;
    DataStore createDataStore(::Q5X::Deviant d) override;
    DataStore createDataStore(::Q5X::Deviant d, String qid, ValueType type, String name) override;
    DataPort createDataPort(::Q5X::Deviant d) override;
    DataPort createDataPort(::Q5X::Deviant d, Runnable runnable, SampleTime sampleTime, String qid, ValueType type,
                            String name) override;
    FunctionPort createFunctionPort(::Q5X::Deviant d) override;
    FunctionPort createFunctionPort(::Q5X::Deviant d, SampleTime sampleTime, String body, String language,
                                    String name) override;
    InterRateData createInterRateData(::Q5X::Deviant d) override;
    InterRateData createInterRateData(::Q5X::Deviant d, Runnable readerGroup, Runnable writerGroup, String qid,
                                      ValueType type, String name) override;
    Runnable createRunnable(::Q5X::Deviant d) override;
    Runnable createRunnable(::Q5X::Deviant d, SampleTime sampleTime, String body, String language,
                            String name) override;
    SampleTime createSampleTime(::Q5X::Deviant d) override;
    SampleTime createSampleTime(::Q5X::Deviant d, ::Q5X::Real period) override;
    Application createApplication(::Q5X::Deviant d) override;
    Application createApplication(::Q5X::Deviant d, Namespace globalNamespace,
                                  ::Veltrane::metamodel::foundation::Domain domain, String name) override;
    Namespace createNamespace(::Q5X::Deviant d) override;
    Namespace createNamespace(::Q5X::Deviant d, String name) override;
    Task createTask(::Q5X::Deviant d) override;
    Task createTask(::Q5X::Deviant d, ::Q5X::Integer priority, String name) override;
    Operation createOperation(::Q5X::Deviant d) override;
    Operation createOperation(::Q5X::Deviant d, String body, String language, String name) override;
    Clock createClock(::Q5X::Deviant d) override;
    Clock createClock(::Q5X::Deviant d, ::Q5X::Real tickSize, ::Q5X::Real lifeSpan, String name) override;

    // Creates the object or value that the type name names: an object of
    // kinds 0 to 12 in the factory's model under id, a value made from the
    // text (the type's default without one), or nothing.
    virtual ::Q5X::Object createObject(::Q5X::Deviant d, ::Q5X::String const& type, ::Q5X::Integer id,
                                       ::Q5X::String const* value);

private:
    // createObject, with the model when the caller has it already.
    ::Q5X::Object create(::Q5X::Deviant d, ::Q5X::Model const* known, ::Q5X::String const& type, ::Q5X::Integer id,
                         ::Q5X::String const* value);

    // The factory's model, in the deviant it serves for d: the root for a
    // deviant of another model, so that nothing is made there.
    ::Q5X::Model modelIn(::Q5X::Deviant d) const;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
