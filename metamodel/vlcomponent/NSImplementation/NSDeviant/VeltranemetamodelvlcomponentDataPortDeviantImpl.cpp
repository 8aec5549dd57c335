// The DataPort state and its copy: the port's three properties, the
// data-attribute block, then the runtime's steps. The copy never touches
// the runnable's list.
#include "VeltranemetamodelvlcomponentDataPortDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::DataPortDeviantImpl::~DataPortDeviantImpl() = default;

void NSInterface::DataPortIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                         ::Q5X::Deviant sourceDeviant)
{
    auto const copy = ::Q5X::copySides<NSImplementation::DataPortDeviantImpl>(this, d, source, sourceDeviant,
                                                                              NSImplementation::kDataPortStateSite);
    using P = DataPortIntf;
    using F = NSImplementation::DataPortFields;
    ::Q5X::copyReference<&P::getRunnable, &P::setRunnable, &F::fRunnable>(copy);
    ::Q5X::copyReference<&P::getSampleTime, &P::setSampleTime, &F::fSampleTime>(copy);
    ::Q5X::copyValue<&P::isFrame, &P::setIsFrame, &F::fIsFrame>(copy);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
