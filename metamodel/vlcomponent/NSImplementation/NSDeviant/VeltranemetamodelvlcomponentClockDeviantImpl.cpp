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
    auto const copy = ::Q5X::copySides<NSImplementation::ClockDeviantImpl>(this, d, source, sourceDeviant,
                                                                           NSImplementation::kClockStateSite);
    using NSImplementation::ClockFields;
    ::Q5X::copyValue<&ClockIntf::getTickSize, &ClockIntf::setTickSize, &ClockFields::fTickSize>(copy);
    ::Q5X::copyValue<&ClockIntf::getLifeSpan, &ClockIntf::setLifeSpan, &ClockFields::fLifeSpan>(copy);
    ::Q5X::copyList<&ClockIntf::getSpawnedTasks, &ClockFields::fSpawnedTasks>(copy);
    ::Q5X::copyNamedElementSteps(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
