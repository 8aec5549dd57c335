// The FunctionPort state and its copy: a runnable's steps in a runnable's
// order, from a source that must be a function port.
#include "VeltranemetamodelvlcomponentFunctionPortDeviantImpl.h"

#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::FunctionPortDeviantImpl::~FunctionPortDeviantImpl() = default;

void NSInterface::FunctionPortIntf::internal_deviationAssign(::Q5X::Deviant d,
                                                             ::Q5X::NSInterface::ObjectIntf* source,
                                                             ::Q5X::Deviant sourceDeviant)
{
    FunctionPortIntf* from = ::Q5X::sourceOf<FunctionPortIntf>(source, NSImplementation::kFunctionPortStateSite);
    NSImplementation::copyRunnableBlock(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
