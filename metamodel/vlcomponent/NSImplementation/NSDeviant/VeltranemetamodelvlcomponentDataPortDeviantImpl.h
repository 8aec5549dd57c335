#pragma once
// The values of one DataPort in one deviant: its runnable, sample time and
// IsFrame, then the data-attribute block and the runtime's back references.
// Has-bits: default value 0, owned type 1, container 2.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/DataAttributeBlock.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class DataPortImpl;

inline constexpr ::Q5X::StateSite kDataPortStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentDataPortDeviantImpl",
    /*hasId*/ 352, /*removeId*/ 361, /*setId*/ 370, /*getId*/ 378, /*createRootDeviation*/ 569,
    /*internal_deviationAssign*/ 435};

// Properties 1 Runnable, 2 SampleTime (required references, no has-bit) and
// 3 IsFrame.
class DataPortFields : public NSInterface::DataPortIntf {
public:
    // The identity whose table holds these fields' states.
    using Identity = DataPortImpl;

    void setRunnable(::Q5X::Deviant, Runnable const& runnable) override { fRunnable.set(runnable.get()); }
    Runnable getRunnable(::Q5X::Deviant d) const override { return Runnable(kCanonical, fRunnable.get(), d); }
    void setSampleTime(::Q5X::Deviant, SampleTime const& sampleTime) override { fSampleTime.set(sampleTime.get()); }
    SampleTime getSampleTime(::Q5X::Deviant d) const override { return SampleTime(kCanonical, fSampleTime.get(), d); }
    void setIsFrame(::Q5X::Deviant, ::Q5X::Boolean const& isFrame) override { fIsFrame = isFrame; }
    ::Q5X::Boolean isFrame(::Q5X::Deviant) const override { return fIsFrame; }

    // Public for the copy's steps, which name them.
    ::Q5X::CountedRef<NSInterface::RunnableIntf> fRunnable;
    ::Q5X::CountedRef<NSInterface::SampleTimeIntf> fSampleTime;
    // The interface bodies reach it directly too.
    ::Q5X::Boolean fIsFrame;
};

using DataPortBlock = ::Q5X::DataAttributeBlock<DataPortFields, 0>;

class DataPortDeviantImpl final
    : public ::Q5X::StateBase<DataPortBlock, kDataPortStateSite, DataPortBlock::kContainerBit> {
public:
    using Interface = NSInterface::DataPortIntf;

    DataPortDeviantImpl() = default;
    ~DataPortDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
