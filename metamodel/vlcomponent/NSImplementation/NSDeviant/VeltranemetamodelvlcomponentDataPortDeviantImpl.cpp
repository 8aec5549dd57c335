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
    using NSImplementation::kDataPortStateSite;
    using P = DataPortIntf;
    P* from = ::Q5X::sourceOf<P>(source, kDataPortStateSite);
    ::Q5X::copyReference<&P::getRunnable, &P::setRunnable>(this, d, from, sourceDeviant);
    ::Q5X::copyReference<&P::getSampleTime, &P::setSampleTime>(this, d, from, sourceDeviant);
    ::Q5X::copyValue<&P::isFrame, &P::setIsFrame>(this, d, from, sourceDeviant);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
