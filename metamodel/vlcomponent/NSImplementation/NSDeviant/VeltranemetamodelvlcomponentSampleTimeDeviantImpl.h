#pragma once
// The values of one SampleTime object in one deviant. The layers stack in
// field order: the class's own values, the Element level's owned comments,
// then the runtime's back references and has-bit; the destructor takes them
// down the other way round.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class SampleTimeImpl;

inline constexpr ::Q5X::StateSite kSampleTimeStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentSampleTimeDeviantImpl",
    /*hasId*/ 302, /*removeId*/ 311, /*setId*/ 320, /*getId*/ 328, /*createRootDeviation*/ 464,
    /*internal_deviationAssign*/ 372};

// Property 1 Mode and property 2 Period. The interface bodies reach the
// fields directly; the accessors serve the copy.
struct SampleTimeValues : NSInterface::SampleTimeIntf {
    // The identity whose table holds these values' states.
    using Identity = SampleTimeImpl;

    void setMode(::Q5X::Deviant, SampleTimeMode const& mode) override { fMode = mode; }
    SampleTimeMode getMode(::Q5X::Deviant) const override { return fMode; }
    void setPeriod(::Q5X::Deviant, ::Q5X::Real const& period) override { fPeriod = period; }
    ::Q5X::Real getPeriod(::Q5X::Deviant) const override { return fPeriod; }

    SampleTimeMode fMode;
    ::Q5X::Real fPeriod;
};

class SampleTimeDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<SampleTimeValues>, kSampleTimeStateSite> {
public:
    using Interface = NSInterface::SampleTimeIntf;

    SampleTimeDeviantImpl() = default;
    ~SampleTimeDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
