// The InterRateData state and its copy: the reader and the writer, the two
// Booleans, the data-attribute block, then the runtime's steps. The copy
// never touches a runnable's list.
#include "VeltranemetamodelvlcomponentInterRateDataDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

// Both references are counted, and the members release them in reverse order of declaration:
// fWriterGroup first, then fReaderGroup.
NSImplementation::InterRateDataDeviantImpl::~InterRateDataDeviantImpl() = default;

// Reader and writer are required, so their steps take no has-bit, unlike the DataStore's optional
// writer. Both Booleans start as true in a new state, so their steps are what carries a false
// across: with a source whose RequireDataIntegrity is false, a new target would stay true without
// its step.
void NSInterface::InterRateDataIntf::internal_deviationAssign(::Q5X::Deviant d,
                                                              ::Q5X::NSInterface::ObjectIntf* source,
                                                              ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kInterRateDataStateSite;
    // Pairs this object in d with the source in sourceDeviant. Swapping the two pairs would
    // reverse the direction of every step below.
    auto const copy = ::Q5X::copySides<NSImplementation::InterRateDataDeviantImpl>(this, d, source, sourceDeviant,
                                                                                   kInterRateDataStateSite);
    using R = InterRateDataIntf;
    using F = NSImplementation::InterRateDataFields;
    ::Q5X::copyReference<&R::getReaderGroup, &R::setReaderGroup, &F::fReaderGroup>(copy);
    ::Q5X::copyReference<&R::getWriterGroup, &R::setWriterGroup, &F::fWriterGroup>(copy);
    ::Q5X::copyValue<&R::getRequireDataIntegrity, &R::setRequireDataIntegrity, &F::fRequireDataIntegrity>(copy);
    ::Q5X::copyValue<&R::getRequireDeterministicTransfer, &R::setRequireDeterministicTransfer,
                     &F::fRequireDeterministicTransfer>(copy);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
