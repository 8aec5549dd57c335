#pragma once
// The values of one Runnable object in one deviant: its six lists, its task
// and sample time, then the package Operation's block (body to owned
// comments) and the runtime's back references. Has-bits: task 0, container
// 1. Function ports keep the same layout over their own interface.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "VeltranemetamodelvlcomponentOperationDeviantImpl.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateBase.h"
#include "kernel/deviant/StateFlags.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class RunnableImpl;

inline constexpr ::Q5X::StateSite kRunnableStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentRunnableDeviantImpl",
    /*hasId*/ 430, /*removeId*/ 439, /*setId*/ 448, /*getId*/ 456, /*createRootDeviation*/ 664,
    /*internal_deviationAssign*/ 513};

// Properties 1 to 8 of Runnable over Base (the interface of a runnable or a
// function port). The references keep only the pointer; a read pairs it
// with the deviant of the call.
template <class Base>
class RunnableFields : public ::Q5X::WithStateFlags<Base> {
public:
    static constexpr unsigned kTaskBit = 0;
    static constexpr unsigned kContainerBit = 1;

    SequenceOfDataPort getDataPorts(::Q5X::Deviant d) override { return SequenceOfDataPort(&fDataPorts, d); }
    SequenceOfDataStore getDsWrites(::Q5X::Deviant d) override { return SequenceOfDataStore(&fDsWrites, d); }
    SequenceOfDataStore getDsReads(::Q5X::Deviant d) override { return SequenceOfDataStore(&fDsReads, d); }
    SequenceOfInterRateData getIrReads(::Q5X::Deviant d) override { return SequenceOfInterRateData(&fIrReads, d); }
    SequenceOfInterRateData getIrWrites(::Q5X::Deviant d) override
    {
        return SequenceOfInterRateData(&fIrWrites, d);
    }
    SequenceOfFunctionPort getFunctionPorts(::Q5X::Deviant d) override
    {
        return SequenceOfFunctionPort(&fFunctionPorts, d);
    }

    bool hasTask(::Q5X::Deviant) const override { return this->flag(kTaskBit); }
    void removeTask(::Q5X::Deviant) override { this->removeOptional(fTask, kTaskBit); }
    void setTask(::Q5X::Deviant, Task const& task) override { this->storeOptional(fTask, kTaskBit, task); }
    Task getTask(::Q5X::Deviant d) const override { return Task(kCanonical, fTask.get(), d); }

    void setSampleTime(::Q5X::Deviant, SampleTime const& sampleTime) override { fSampleTime.set(sampleTime.get()); }
    SampleTime getSampleTime(::Q5X::Deviant d) const override { return SampleTime(kCanonical, fSampleTime.get(), d); }

    // Public for the copy's steps, which name them.
    ::Q5X::MultiIndexImpl<DataPort> fDataPorts;
    ::Q5X::MultiIndexImpl<DataStore> fDsWrites;
    ::Q5X::MultiIndexImpl<DataStore> fDsReads;
    ::Q5X::MultiIndexImpl<InterRateData> fIrReads;
    ::Q5X::MultiIndexImpl<InterRateData> fIrWrites;
    ::Q5X::CountedRef<NSInterface::TaskIntf> fTask;
    ::Q5X::CountedRef<NSInterface::SampleTimeIntf> fSampleTime;
    ::Q5X::MultiIndexImpl<FunctionPort> fFunctionPorts;

    // Where the task end's direct read finds the task.
    static constexpr auto kTaskField = &RunnableFields::fTask;
};

// A runnable's stored fields over Intf, every level down to the Element.
template <class Intf>
using RunnableBlock = OperationBlock<RunnableFields<Intf>>;

// The steps of a copy from the Runnable level down to the foundation
// Element (data ports to owned comments); the runtime's follow.
template <class S, class Intf>
void copyRunnableBlock(::Q5X::CopySides<S, Intf> const& c)
{
    using R = NSInterface::RunnableIntf;
    ::Q5X::copyList<&R::getDataPorts, &S::fDataPorts>(c);
    ::Q5X::copyList<&R::getDsWrites, &S::fDsWrites>(c);
    ::Q5X::copyList<&R::getDsReads, &S::fDsReads>(c);
    ::Q5X::copyList<&R::getIrReads, &S::fIrReads>(c);
    ::Q5X::copyList<&R::getIrWrites, &S::fIrWrites>(c);
    ::Q5X::copyOptionalReference<&R::hasTask, &R::getTask, &R::setTask, &R::removeTask, &S::fTask, S::kTaskBit>(c);
    ::Q5X::copyReference<&R::getSampleTime, &R::setSampleTime, &S::fSampleTime>(c);
    ::Q5X::copyList<&R::getFunctionPorts, &S::fFunctionPorts>(c);
    copyOperationBlock(c);
}

class RunnableDeviantImpl final
    : public ::Q5X::StateBase<RunnableBlock<NSInterface::RunnableIntf>, kRunnableStateSite,
                              RunnableFields<NSInterface::RunnableIntf>::kContainerBit> {
public:
    using Interface = NSInterface::RunnableIntf;
    using Identity = RunnableImpl;

    RunnableDeviantImpl() = default;
    ~RunnableDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
