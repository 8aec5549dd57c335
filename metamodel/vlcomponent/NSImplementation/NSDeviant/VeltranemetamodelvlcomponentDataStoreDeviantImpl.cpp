// The DataStore state and its copy: the writer and the readers (this end
// only), the data-attribute block, then the runtime's steps.
#include "VeltranemetamodelvlcomponentDataStoreDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::DataStoreDeviantImpl::~DataStoreDeviantImpl() = default;

void NSInterface::DataStoreIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kDataStoreStateSite;
    using S = DataStoreIntf;
    S* from = ::Q5X::sourceOf<S>(source, kDataStoreStateSite);
    ::Q5X::copyOptionalReference<&S::hasWriterGroup, &S::getWriterGroup, &S::setWriterGroup, &S::removeWriterGroup>(
        this, d, from, sourceDeviant);
    ::Q5X::copyList<&S::getReaderGroups>(this, d, from, sourceDeviant);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
