#pragma once
// The values of one Task object in one deviant: its runnables and its
// priority, the NamedElement's and the Element's fields (PackageableElement
// stores nothing), then the runtime's back references. Has-bit: container 0.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class TaskImpl;

inline constexpr ::Q5X::StateSite kTaskStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentTaskDeviantImpl",
    /*hasId*/ 302, /*removeId*/ 311, /*setId*/ 320, /*getId*/ 328, /*createRootDeviation*/ 478,
    /*internal_deviationAssign*/ 372};

// Property 1 Runnable (this end only; each runnable's task holds the other)
// and property 2 Priority. The interface bodies reach the priority
// directly; the accessors serve the copy.
class TaskFields : public NSInterface::TaskIntf {
public:
    SequenceOfRunnable getRunnables(::Q5X::Deviant d) override { return SequenceOfRunnable(&fRunnables, d); }
    void setPriority(::Q5X::Deviant, ::Q5X::Integer const& priority) override { fPriority = priority; }
    ::Q5X::Integer getPriority(::Q5X::Deviant) const override { return fPriority; }

    ::Q5X::MultiIndexImpl<Runnable> fRunnables;
    ::Q5X::Integer fPriority;
};

class TaskDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<::Q5X::NamedElementLevel<TaskFields>>, kTaskStateSite> {
public:
    using Interface = NSInterface::TaskIntf;
    using Identity = TaskImpl;

    TaskDeviantImpl() = default;
    ~TaskDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
