// The Operation state and its copy: the three attributes, the foundation
// Operation, Namespace, NamedElement and Element levels, then the runtime's
// steps.
#include "VeltranemetamodelvlcomponentOperationDeviantImpl.h"

#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

OperationDeviantImpl::~OperationDeviantImpl() = default;

void copyOperationBlock(NSInterface::OperationIntf* target, ::Q5X::Deviant d, NSInterface::OperationIntf* source,
                        ::Q5X::Deviant sourceDeviant)
{
    using NSInterface::OperationIntf;
    ::Q5X::copyValue<&OperationIntf::getBody, &OperationIntf::setBody>(target, d, source, sourceDeviant);
    ::Q5X::copyValue<&OperationIntf::getLanguage, &OperationIntf::setLanguage>(target, d, source, sourceDeviant);
    ::Q5X::copyValue<&OperationIntf::isStatic, &OperationIntf::setIsStatic>(target, d, source, sourceDeviant);
    ::Q5X::copyOperationSteps(target, d, source, sourceDeviant);
    ::Q5X::copyNamespaceSteps(target, d, source, sourceDeviant);
    ::Q5X::copyNamedElementSteps(target, d, source, sourceDeviant);
    ::Q5X::copyElementSteps(target, d, source, sourceDeviant);
}

} // namespace NSImplementation

void NSInterface::OperationIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kOperationStateSite;
    OperationIntf* from = ::Q5X::sourceOf<OperationIntf>(source, kOperationStateSite);
    NSImplementation::copyOperationBlock(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
