// The Operation state and its copy: the three attributes, the foundation
// Operation, Namespace, NamedElement and Element levels, then the runtime's
// steps.
#include "VeltranemetamodelvlcomponentOperationDeviantImpl.h"

#include "kernel/deviant/GuardedStep.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

OperationDeviantImpl::~OperationDeviantImpl() = default;

void copyOperationBlock(NSInterface::OperationIntf* target, ::Q5X::Deviant d, NSInterface::OperationIntf* source,
                        ::Q5X::Deviant sourceDeviant)
{
    ::Q5X::attempt([&] {
        ::Q5X::String const body = source->getBody(sourceDeviant);
        if (body != target->getBody(d))
            target->setBody(d, body);
    });
    ::Q5X::attempt([&] {
        ::Q5X::String const language = source->getLanguage(sourceDeviant);
        if (language != target->getLanguage(d))
            target->setLanguage(d, language);
    });
    ::Q5X::attempt([&] {
        ::Q5X::Boolean const value = source->isStatic(sourceDeviant);
        if (value.value() != target->isStatic(d).value())
            target->setIsStatic(d, value);
    });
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
    OperationIntf* from =
        ::Q5X::sourceOf<OperationIntf>(source, kOperationStateSite.source, kOperationStateSite.copySourceLine);
    NSImplementation::copyOperationBlock(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
