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
    using NSImplementation::kFunctionPortStateSite;
    auto const copy = ::Q5X::copySides<NSImplementation::FunctionPortDeviantImpl>(this, d, source, sourceDeviant,
                                                                                  kFunctionPortStateSite);
    NSImplementation::copyRunnableBlock(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
