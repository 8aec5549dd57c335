#pragma once
// The package factory: creates the package's objects in its model by metaclass
// name, the runtime's way, and through one typed pair per creatable class.
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::foundation {
class Domain;
class ValueType;
} // namespace Veltrane::metamodel::foundation

namespace Veltrane::metamodel::vlcomponent {
class Factory;
class ImmutableFactory;
class Model;
class Parameter;
class DataStore;
class DataPort;
class FunctionPort;
class InterRateData;
class Runnable;
class SampleTime;
class Application;
class Namespace;
class Task;
class Operation;
class Clock;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class FactoryIntf : public ::Q5X::NSInterface::FactoryObjectIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // A new factory of the model, with reference count 0: the first handle
    // that takes it owns it.
    static FactoryIntf* createNewFactory(::Q5X::Model model);
    // A new model bound in the model cache under a fresh untitled URI.
    static ::Q5X::Model createNewModel();

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // One pair per creatable class, in the order of the factory's kinds: a
    // new object in the factory's model, then the one with its values set
    // in the order of the parameters, the name last. A state answers empty
    // handles.
    using ValueType = ::Veltrane::metamodel::foundation::ValueType;
    using String = ::Q5X::String;
    virtual Model createModel(::Q5X::Deviant d) = 0;
    virtual Model createModel(::Q5X::Deviant d, Operation initialize, String name) = 0;
    virtual Parameter createParameter(::Q5X::Deviant d) = 0;
    virtual Parameter createParameter(::Q5X::Deviant d, String qid, ValueType type, String name) = 0;
    virtual DataStore createDataStore(::Q5X::Deviant d) = 0;
    virtual DataStore createDataStore(::Q5X::Deviant d, String qid, ValueType type, String name) = 0;
    virtual DataPort createDataPort(::Q5X::Deviant d) = 0;
    virtual DataPort createDataPort(::Q5X::Deviant d, Runnable runnable, SampleTime sampleTime, String qid,
                                    ValueType type, String name) = 0;
    virtual FunctionPort createFunctionPort(::Q5X::Deviant d) = 0;
    virtual FunctionPort createFunctionPort(::Q5X::Deviant d, SampleTime sampleTime, String body, String language,
                                            String name) = 0;
    virtual InterRateData createInterRateData(::Q5X::Deviant d) = 0;
    virtual InterRateData createInterRateData(::Q5X::Deviant d, Runnable readerGroup, Runnable writerGroup,
                                              String qid, ValueType type, String name) = 0;
    virtual Runnable createRunnable(::Q5X::Deviant d) = 0;
    virtual Runnable createRunnable(::Q5X::Deviant d, SampleTime sampleTime, String body, String language,
                                    String name) = 0;
    virtual SampleTime createSampleTime(::Q5X::Deviant d) = 0;
    virtual SampleTime createSampleTime(::Q5X::Deviant d, ::Q5X::Real period) = 0;
    virtual Application createApplication(::Q5X::Deviant d) = 0;
    virtual Application createApplication(::Q5X::Deviant d, Namespace globalNamespace,
                                          ::Veltrane::metamodel::foundation::Domain domain, String name) = 0;
    virtual Namespace createNamespace(::Q5X::Deviant d) = 0;
    virtual Namespace createNamespace(::Q5X::Deviant d, String name) = 0;
    virtual Task createTask(::Q5X::Deviant d) = 0;
    virtual Task createTask(::Q5X::Deviant d, ::Q5X::Integer priority, String name) = 0;
    virtual Operation createOperation(::Q5X::Deviant d) = 0;
    virtual Operation createOperation(::Q5X::Deviant d, String body, String language, String name) = 0;
    virtual Clock createClock(::Q5X::Deviant d) = 0;
    virtual Clock createClock(::Q5X::Deviant d, ::Q5X::Real tickSize, ::Q5X::Real lifeSpan, String name) = 0;

    using ::Q5X::NSInterface::FactoryObjectIntf::getReadDeviantI;
    using ::Q5X::NSInterface::FactoryObjectIntf::getWriteDeviantI;
    virtual FactoryIntf const* getReadDeviantI(::Q5X::Deviant, FactoryIntf const*) const { return nullptr; }
    virtual FactoryIntf* getWriteDeviantI(::Q5X::Deviant, FactoryIntf const*) const { return nullptr; }

    // Handles on this object in d.
    Factory This(::Q5X::Deviant d);
    ImmutableFactory This(::Q5X::Deviant d) const;

    // The state of d: visible in d, respectively writable there (a copy of
    // the visible one on the first write). Null on a state.
    FactoryIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    FactoryIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<FactoryIntf, ::Q5X::NSInterface::FactoryObjectIntf>;

    Q5X_DECLARE_CAST_SUPPORT(FactoryIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
