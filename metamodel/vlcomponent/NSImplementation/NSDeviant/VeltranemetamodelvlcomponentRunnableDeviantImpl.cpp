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

} // namespace NSImplementation

void NSInterface::RunnableIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                         ::Q5X::Deviant sourceDeviant)
{
    auto const copy = ::Q5X::copySides<NSImplementation::RunnableDeviantImpl>(this, d, source, sourceDeviant,
                                                                              NSImplementation::kRunnableStateSite);
    NSImplementation::copyRunnableBlock(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
