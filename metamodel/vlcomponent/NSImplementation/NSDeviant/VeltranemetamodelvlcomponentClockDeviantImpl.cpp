// The Clock state and its copy: the two attributes, the spawned tasks, the
// NamedElement and Element levels, then the runtime's steps.
#include "VeltranemetamodelvlcomponentClockDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::ClockDeviantImpl::~ClockDeviantImpl() = default;

void NSInterface::ClockIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                      ::Q5X::Deviant sourceDeviant)
{
    ClockIntf* from = ::Q5X::sourceOf<ClockIntf>(source, NSImplementation::kClockStateSite);
    ::Q5X::copyValue<&ClockIntf::getTickSize, &ClockIntf::setTickSize>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&ClockIntf::getLifeSpan, &ClockIntf::setLifeSpan>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&ClockIntf::getSpawnedTasks>(this, d, from, sourceDeviant);
    ::Q5X::copyNamedElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
