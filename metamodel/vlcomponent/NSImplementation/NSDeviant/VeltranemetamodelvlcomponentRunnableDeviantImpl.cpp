// The Runnable state and its copy: the Runnable level's eight properties,
// the package Operation's block, then the runtime's steps. A copy touches
// no partner's list: each partner's state copies its own end.
#include "VeltranemetamodelvlcomponentRunnableDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

RunnableDeviantImpl::~RunnableDeviantImpl() = default;

void copyRunnableBlock(NSInterface::RunnableIntf* target, ::Q5X::Deviant d, NSInterface::RunnableIntf* source,
                       ::Q5X::Deviant sourceDeviant)
{
    using R = NSInterface::RunnableIntf;
    ::Q5X::copyList<&R::getDataPorts>(target, d, source, sourceDeviant);
    ::Q5X::copyList<&R::getDsWrites>(target, d, source, sourceDeviant);
    ::Q5X::copyList<&R::getDsReads>(target, d, source, sourceDeviant);
    ::Q5X::copyList<&R::getIrReads>(target, d, source, sourceDeviant);
    ::Q5X::copyList<&R::getIrWrites>(target, d, source, sourceDeviant);
    ::Q5X::copyOptionalReference<&R::hasTask, &R::getTask, &R::setTask, &R::removeTask>(target, d, source,
                                                                                        sourceDeviant);
    ::Q5X::copyReference<&R::getSampleTime, &R::setSampleTime>(target, d, source, sourceDeviant);
    ::Q5X::copyList<&R::getFunctionPorts>(target, d, source, sourceDeviant);
    copyOperationBlock(target, d, source, sourceDeviant);
}

} // namespace NSImplementation

void NSInterface::RunnableIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                         ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kRunnableStateSite;
    RunnableIntf* from =
        ::Q5X::sourceOf<RunnableIntf>(source, kRunnableStateSite);
    NSImplementation::copyRunnableBlock(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
