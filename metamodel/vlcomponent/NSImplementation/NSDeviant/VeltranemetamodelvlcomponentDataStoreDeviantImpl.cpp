// The DataStore state and its copy: the writer and the readers (this end
// only), the data-attribute block, then the runtime's steps.
#include "VeltranemetamodelvlcomponentDataStoreDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

// The counted writer reference and the readers' list clean up after themselves, so no release is
// written here. Members go in reverse order of declaration: fReaderGroups before fWriterGroup.
NSImplementation::DataStoreDeviantImpl::~DataStoreDeviantImpl() = default;

// The writer is optional, so its step takes the has and remove accessors and bit 0 besides the
// getter and setter: a null pointer alone does not stand for "unset". A property added to
// DataStoreFields needs its own step here.
void NSInterface::DataStoreIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    // The steps below take nothing but this object, so both objects and both deviants have to be
    // given here.
    auto const copy = ::Q5X::copySides<NSImplementation::DataStoreDeviantImpl>(this, d, source, sourceDeviant,
                                                                               NSImplementation::kDataStoreStateSite);
    using S = DataStoreIntf;
    using F = NSImplementation::DataStoreFields;
    ::Q5X::copyOptionalReference<&S::hasWriterGroup, &S::getWriterGroup, &S::setWriterGroup, &S::removeWriterGroup,
                                 &F::fWriterGroup, F::kWriterGroupBit>(copy);
    ::Q5X::copyList<&S::getReaderGroups, &F::fReaderGroups>(copy);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
