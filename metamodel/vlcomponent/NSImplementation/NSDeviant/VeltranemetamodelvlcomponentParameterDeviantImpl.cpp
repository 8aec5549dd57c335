// The Parameter state and its copy: the data-attribute block, then the
// runtime's steps.
#include "VeltranemetamodelvlcomponentParameterDeviantImpl.h"

#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::ParameterDeviantImpl::~ParameterDeviantImpl() = default;

void NSInterface::ParameterIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    auto* from = ::Q5X::sourceOf<ParameterIntf>(source, NSImplementation::kParameterStateSite);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
