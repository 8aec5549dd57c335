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
    auto const copy = ::Q5X::copySides<NSImplementation::TaskDeviantImpl>(this, d, source, sourceDeviant,
                                                                          NSImplementation::kTaskStateSite);
    using NSImplementation::TaskFields;
    ::Q5X::copyList<&TaskIntf::getRunnables, &TaskFields::fRunnables>(copy);
    ::Q5X::copyValue<&TaskIntf::getPriority, &TaskIntf::setPriority, &TaskFields::fPriority>(copy);
    ::Q5X::copyNamedElementSteps(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
