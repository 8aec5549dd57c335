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
    auto const copy = ::Q5X::copySides<NSImplementation::ModelDeviantImpl>(this, d, source, sourceDeviant,
                                                                           NSImplementation::kModelStateSite);
    using M = ModelIntf;
    using F = NSImplementation::ModelFields;
    ::Q5X::copyList<&M::getOwnedParameters, &F::fOwnedParameters>(copy);
    ::Q5X::copyList<&M::getGlobalParameters, &F::fGlobalParameters>(copy);
    ::Q5X::copyList<&M::getParameterArguments, &F::fParameterArguments>(copy);
    ::Q5X::copyList<&M::getGlobalDataStores, &F::fGlobalDataStores>(copy);
    ::Q5X::copyList<&M::getInports, &F::fInports>(copy);
    ::Q5X::copyList<&M::getOutports, &F::fOutports>(copy);
    ::Q5X::copyList<&M::getFunctionInports, &F::fFunctionInports>(copy);
    ::Q5X::copyList<&M::getFunctionOutports, &F::fFunctionOutports>(copy);
    ::Q5X::copyList<&M::getInterRateSignals, &F::fInterRateSignals>(copy);
    ::Q5X::copyList<&M::getRunnables, &F::fRunnables>(copy);
    ::Q5X::copyList<&M::getChecksums, &F::fChecksums>(copy);
    // No has-bit: a null source initialize clears the target's.
    ::Q5X::copyReference<&M::getInitialize, &M::setInitialize, &F::fInitialize>(copy);
    ::Q5X::copyOptionalReference<&M::hasTerminate, &M::getTerminate, &M::setTerminate, &M::removeTerminate,
                                 &F::fTerminate, F::kTerminateBit>(copy);
    ::Q5X::copyList<&M::getSampleTimes, &F::fSampleTimes>(copy);
    ::Q5X::copyNamedElementSteps(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
    ::Q5X::copyNamespaceSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
