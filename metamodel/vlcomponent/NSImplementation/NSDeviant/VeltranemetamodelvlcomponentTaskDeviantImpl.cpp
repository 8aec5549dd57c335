// The Task state and its copy: the runnables (this end only), the priority,
// the NamedElement and Element levels, then the runtime's steps.
#include "VeltranemetamodelvlcomponentTaskDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::TaskDeviantImpl::~TaskDeviantImpl() = default;

void NSInterface::TaskIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                     ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kTaskStateSite;
    TaskIntf* from = ::Q5X::sourceOf<TaskIntf>(source, kTaskStateSite);
    ::Q5X::copyList<&TaskIntf::getRunnables>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&TaskIntf::getPriority, &TaskIntf::setPriority>(this, d, from, sourceDeviant);
    ::Q5X::copyNamedElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
