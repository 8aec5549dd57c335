// The Model state and its copy: the fourteen properties of Model, the
// NamedElement's and Element's, the runtime's steps, then the imports
// through the second base, each step guarded on its own.
#include "VeltranemetamodelvlcomponentModelDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
ModelDeviantImpl::~ModelDeviantImpl() = default;
} // namespace NSImplementation

void NSInterface::ModelIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                      ::Q5X::Deviant sourceDeviant)
{
    using M = ModelIntf;
    using ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf;
    ModelIntf* from = ::Q5X::sourceOf<ModelIntf>(source, NSImplementation::kModelStateSite);
    ::Q5X::copyList<&M::getOwnedParameters>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getGlobalParameters>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getParameterArguments>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getGlobalDataStores>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getInports>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getOutports>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getFunctionInports>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getFunctionOutports>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getInterRateSignals>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getRunnables>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getChecksums>(this, d, from, sourceDeviant);
    // No has-bit: a null source initialize clears the target's.
    ::Q5X::copyReference<&M::getInitialize, &M::setInitialize>(this, d, from, sourceDeviant);
    ::Q5X::copyOptionalReference<&M::hasTerminate, &M::getTerminate, &M::setTerminate, &M::removeTerminate>(
        this, d, from, sourceDeviant);
    ::Q5X::copyList<&M::getSampleTimes>(this, d, from, sourceDeviant);
    PrimaryAnchor* const target = this;
    PrimaryAnchor* const origin = from;
    ::Q5X::copyNamedElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyRuntimeSteps(target, d, origin, sourceDeviant);
    NamespaceIntf* const importsTarget = this;
    NamespaceIntf* const importsSource = from;
    ::Q5X::copyNamespaceSteps(importsTarget, d, importsSource, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
