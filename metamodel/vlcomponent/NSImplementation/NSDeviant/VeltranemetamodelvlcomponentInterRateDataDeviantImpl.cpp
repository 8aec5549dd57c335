// The InterRateData state and its copy: the reader and the writer, the two
// Booleans, the data-attribute block, then the runtime's steps. The copy
// never touches a runnable's list.
#include "VeltranemetamodelvlcomponentInterRateDataDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::InterRateDataDeviantImpl::~InterRateDataDeviantImpl() = default;

void NSInterface::InterRateDataIntf::internal_deviationAssign(::Q5X::Deviant d,
                                                              ::Q5X::NSInterface::ObjectIntf* source,
                                                              ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kInterRateDataStateSite;
    using R = InterRateDataIntf;
    R* from = ::Q5X::sourceOf<R>(source, kInterRateDataStateSite);
    ::Q5X::copyReference<&R::getReaderGroup, &R::setReaderGroup>(this, d, from, sourceDeviant);
    ::Q5X::copyReference<&R::getWriterGroup, &R::setWriterGroup>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&R::getRequireDataIntegrity, &R::setRequireDataIntegrity>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&R::getRequireDeterministicTransfer, &R::setRequireDeterministicTransfer>(this, d, from,
                                                                                              sourceDeviant);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
