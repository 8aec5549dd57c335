// The SampleTime state and its copy: the two attributes, the owned
// comments, then the runtime's steps.
#include "VeltranemetamodelvlcomponentSampleTimeDeviantImpl.h"

#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::SampleTimeDeviantImpl::~SampleTimeDeviantImpl() = default;

void NSInterface::SampleTimeIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                           ::Q5X::Deviant sourceDeviant)
{
    auto* from = ::Q5X::sourceOf<SampleTimeIntf>(source, NSImplementation::kSampleTimeStateSite);
    ::Q5X::copyValue<&SampleTimeIntf::getMode, &SampleTimeIntf::setMode>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&SampleTimeIntf::getPeriod, &SampleTimeIntf::setPeriod>(this, d, from, sourceDeviant);
    ::Q5X::copyElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
