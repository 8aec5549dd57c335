#pragma once
// The state of the factory in one deviant. The factory has no property of
// its own: the state holds only the runtime's back references (its model and
// its container, which is the model) and the container's has-bit.
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class FactoryImpl;

// No root factory, so no line for it.
inline constexpr ::Q5X::StateSite kFactoryStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFactoryDeviantImpl",
    /*hasId*/ 369, /*removeId*/ 378, /*setId*/ 387, /*getId*/ 395, /*createRootDeviation*/ 0,
    /*internal_deviationAssign*/ 404};

// Only the identity creates: a state answers empty handles.
struct FactoryStateCreates : NSInterface::FactoryIntf {
    Model createModel(::Q5X::Deviant) override;
    Model createModel(::Q5X::Deviant, Operation, String) override;
    Parameter createParameter(::Q5X::Deviant) override;
    Parameter createParameter(::Q5X::Deviant, String, ValueType, String) override;
    DataStore createDataStore(::Q5X::Deviant) override;
    DataStore createDataStore(::Q5X::Deviant, String, ValueType, String) override;
    DataPort createDataPort(::Q5X::Deviant) override;
    DataPort createDataPort(::Q5X::Deviant, Runnable, SampleTime, String, ValueType, String) override;
    FunctionPort createFunctionPort(::Q5X::Deviant) override;
    FunctionPort createFunctionPort(::Q5X::Deviant, SampleTime, String, String, String) override;
    InterRateData createInterRateData(::Q5X::Deviant) override;
    InterRateData createInterRateData(::Q5X::Deviant, Runnable, Runnable, String, ValueType, String) override;
    Runnable createRunnable(::Q5X::Deviant) override;
    Runnable createRunnable(::Q5X::Deviant, SampleTime, String, String, String) override;
    SampleTime createSampleTime(::Q5X::Deviant) override;
    SampleTime createSampleTime(::Q5X::Deviant, ::Q5X::Real) override;
    Application createApplication(::Q5X::Deviant) override;
    Application createApplication(::Q5X::Deviant, Namespace, ::Veltrane::metamodel::foundation::Domain,
                                  String) override;
    Namespace createNamespace(::Q5X::Deviant) override;
    Namespace createNamespace(::Q5X::Deviant, String) override;
    Task createTask(::Q5X::Deviant) override;
    Task createTask(::Q5X::Deviant, ::Q5X::Integer, String) override;
    Operation createOperation(::Q5X::Deviant) override;
    Operation createOperation(::Q5X::Deviant, String, String, String) override;
    Clock createClock(::Q5X::Deviant) override;
    Clock createClock(::Q5X::Deviant, ::Q5X::Real, ::Q5X::Real, String) override;
};

class FactoryDeviantImpl final : public ::Q5X::StateBase<FactoryStateCreates, kFactoryStateSite> {
public:
    using Interface = NSInterface::FactoryIntf;
    using Identity = FactoryImpl;
    // Every state, the root's first one included, comes from createDeviation.
    static constexpr bool kRootFactory = false;

    FactoryDeviantImpl() = default;
    ~FactoryDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
