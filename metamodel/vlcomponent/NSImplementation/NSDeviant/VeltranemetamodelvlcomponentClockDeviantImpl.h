#pragma once
// The values of one Clock object in one deviant: its tick size, life span
// and spawned tasks, the NamedElement's and the Element's fields
// (PackageableElement stores nothing), then the runtime's back references.
// Has-bit: container 0.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ClockImpl;

inline constexpr ::Q5X::StateSite kClockStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentClockDeviantImpl",
    /*hasId*/ 302, /*removeId*/ 311, /*setId*/ 320, /*getId*/ 328, /*createRootDeviation*/ 471,
    /*internal_deviationAssign*/ 372};

// Property 1 TickSize, property 2 LifeSpan and property 3 SpawnedTask. The
// interface bodies reach the attributes directly; the accessors serve the
// copy.
class ClockFields : public NSInterface::ClockIntf {
public:
    // The identity whose table holds these fields' states.
    using Identity = ClockImpl;

    void setTickSize(::Q5X::Deviant, ::Q5X::Real const& tickSize) override { fTickSize = tickSize; }
    ::Q5X::Real getTickSize(::Q5X::Deviant) const override { return fTickSize; }
    void setLifeSpan(::Q5X::Deviant, ::Q5X::Real const& lifeSpan) override { fLifeSpan = lifeSpan; }
    ::Q5X::Real getLifeSpan(::Q5X::Deviant) const override { return fLifeSpan; }
    SequenceOfTask getSpawnedTasks(::Q5X::Deviant d) override { return SequenceOfTask(&fSpawnedTasks, d); }

    ::Q5X::Real fTickSize;
    ::Q5X::Real fLifeSpan;
    ::Q5X::MultiIndexImpl<Task> fSpawnedTasks;
};

class ClockDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<::Q5X::NamedElementLevel<ClockFields>>, kClockStateSite> {
public:
    using Interface = NSInterface::ClockIntf;

    ClockDeviantImpl() = default;
    ~ClockDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
