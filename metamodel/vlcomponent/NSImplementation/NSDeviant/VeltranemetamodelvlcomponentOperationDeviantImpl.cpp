// The Operation state and its copy: the three attributes, the foundation
// Operation, Namespace, NamedElement and Element levels, then the runtime's
// steps.
#include "VeltranemetamodelvlcomponentOperationDeviantImpl.h"

#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

OperationDeviantImpl::~OperationDeviantImpl() = default;

} // namespace NSImplementation

void NSInterface::OperationIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    auto const copy = ::Q5X::copySides<NSImplementation::OperationDeviantImpl>(this, d, source, sourceDeviant,
                                                                               NSImplementation::kOperationStateSite);
    NSImplementation::copyOperationBlock(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
