// The SampleTime state and its copy: the two attributes, the owned
// comments, then the runtime's steps.
#include "VeltranemetamodelvlcomponentSampleTimeDeviantImpl.h"

#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent {

// Defaulted here, not in the class, so the layers' teardown is generated once instead of in each
// file that includes the header.
NSImplementation::SampleTimeDeviantImpl::~SampleTimeDeviantImpl() = default;

// The target is this object in d, the origin is source in sourceDeviant; the two deviants are
// separate arguments, so they may differ.
void NSInterface::SampleTimeIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                           ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::SampleTimeValues;
    // Both sides are paired once, before any step, and every step below takes this same pair.
    auto const copy = ::Q5X::copySides<NSImplementation::SampleTimeDeviantImpl>(this, d, source, sourceDeviant,
                                                                                NSImplementation::kSampleTimeStateSite);
    ::Q5X::copyValue<&SampleTimeIntf::getMode, &SampleTimeIntf::setMode, &SampleTimeValues::fMode>(copy);
    ::Q5X::copyValue<&SampleTimeIntf::getPeriod, &SampleTimeIntf::setPeriod, &SampleTimeValues::fPeriod>(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
