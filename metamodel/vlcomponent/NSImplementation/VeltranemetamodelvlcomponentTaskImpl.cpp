// The Task interface bodies and its identity class.
#include "VeltranemetamodelvlcomponentTaskImpl.h"

#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

TaskImpl::~TaskImpl() = default;

::Q5X::ImmutableClass TaskImpl::metaClass() { return ImmutableTask::MetaClass(); }

// Each runnable that names this task clears it, leaving this list.
void TaskImpl::unlinkReferenceSteps(::Q5X::Deviant d, TaskDeviantImpl* w)
{
    using NSInterface::RunnableIntf;
    using NSInterface::TaskIntf;
    ::Q5X::attempt([&] {
        ::Q5X::clearPartnerEnds<&RunnableIntf::hasTask, &RunnableIntf::getTask, &RunnableIntf::setOnlyTask>(
            w->getRunnables(d), d, This(d).get(), &TaskIntf::sIntrospectiveMethods, TaskIntf::kRunnableId);
    });
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;

namespace {
using RunnablesEnd = ::Q5X::ListEnd<Runnable, &TaskIntf::sIntrospectiveMethods, TaskIntf::kRunnableId,
                                    &RunnableIntf::sIntrospectiveMethods, RunnableIntf::kTaskId>;
} // namespace

SequenceOfRunnable TaskIntf::getRunnables(Deviant d) { return RunnablesEnd::get(this, d); }
SequenceOfRunnable TaskIntf::getRunnablesWithoutAssociation(Deviant d) const
{
    return RunnablesEnd::withoutAssociation(this, d);
}

bool TaskIntf::hasPriority(Deviant) const { return true; }
void TaskIntf::removePriority(Deviant) {}

// This level declares no getReadDeviant, so the reads ask its pair directly
// (the field frames need both halves).
void TaskIntf::setPriority(Deviant d, ::Q5X::Integer const& v)
{
    if (hasPriority(d) && getPriority(d).value() == v.value())
        return;
    static_cast<NSImplementation::TaskFields*>(getWriteDeviant(d))->fPriority = v;
}

::Q5X::Integer TaskIntf::getPriority(Deviant d) const
{
    return static_cast<NSImplementation::TaskFields const*>(getReadDeviantI(d, this))->fPriority;
}

Task TaskIntf::This(Deviant d) { return Task(this, d); }
ImmutableTask TaskIntf::This(Deviant d) const { return ImmutableTask(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
