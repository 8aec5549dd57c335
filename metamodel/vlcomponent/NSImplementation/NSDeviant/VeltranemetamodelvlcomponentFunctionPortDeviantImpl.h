#pragma once
// The values of one FunctionPort object in one deviant: a runnable's layout
// (its six lists, its task and sample time, the package Operation's block,
// the runtime's back references) over the port's own interface. Has-bits:
// task 0, container 1.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "VeltranemetamodelvlcomponentRunnableDeviantImpl.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class FunctionPortImpl;

inline constexpr ::Q5X::StateSite kFunctionPortStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFunctionPortDeviantImpl",
    /*hasId*/ 430, /*removeId*/ 439, /*setId*/ 448, /*getId*/ 456, /*createRootDeviation*/ 664,
    /*internal_deviationAssign*/ 513};

class FunctionPortDeviantImpl final
    : public ::Q5X::StateBase<RunnableBlock<NSInterface::FunctionPortIntf>, kFunctionPortStateSite,
                              RunnableFields<NSInterface::FunctionPortIntf>::kContainerBit> {
public:
    using Interface = NSInterface::FunctionPortIntf;
    using Identity = FunctionPortImpl;

    FunctionPortDeviantImpl() = default;
    ~FunctionPortDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
