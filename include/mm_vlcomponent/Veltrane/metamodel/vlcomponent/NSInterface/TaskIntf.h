#pragma once
// A task with a priority, spawned by a clock, through which runnables are
// deployed.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Task;
class ImmutableTask;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class TaskIntf : public ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kRunnableId = 1;
    static constexpr unsigned kPriorityId = 2;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The runnables, the partner end of each runnable's task: a new view at
    // each call.
    virtual SequenceOfRunnable getRunnables(::Q5X::Deviant d);
    virtual SequenceOfRunnable getRunnablesWithoutAssociation(::Q5X::Deviant d) const;
    // An attribute: has answers true, remove does nothing, an equal value
    // writes nothing.
    virtual bool hasPriority(::Q5X::Deviant d) const;
    virtual void removePriority(::Q5X::Deviant d);
    virtual void setPriority(::Q5X::Deviant d, ::Q5X::Integer const& priority);
    virtual ::Q5X::Integer getPriority(::Q5X::Deviant d) const;

    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getWriteDeviantI;
    virtual TaskIntf const* getReadDeviantI(::Q5X::Deviant, TaskIntf const*) const { return nullptr; }
    virtual TaskIntf* getWriteDeviantI(::Q5X::Deviant, TaskIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<TaskIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Handles on this object in d.
    Task This(::Q5X::Deviant d);
    ImmutableTask This(::Q5X::Deviant d) const;

    // The write state of d; reads ask this level's pair directly.
    TaskIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(TaskIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
