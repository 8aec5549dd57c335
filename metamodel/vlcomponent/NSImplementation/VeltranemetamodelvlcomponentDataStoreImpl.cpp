// The DataStore interface bodies and its identity class: the writer end and
// the readers' list; the data attribute's and the foundation's bodies serve
// the rest.
#include "VeltranemetamodelvlcomponentDataStoreImpl.h"

#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/foundation/DataAttributeSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

using NSInterface::DataStoreIntf;
using NSInterface::RunnableIntf;

DataStoreImpl::~DataStoreImpl() = default;

::Q5X::ImmutableClass DataStoreImpl::metaClass() { return ImmutableDataStore::MetaClass(); }

// The writer and the readers are references, not contents, so only the data attribute's
// containments are unlinked here.
void DataStoreImpl::unlinkContainedSteps(::Q5X::Deviant d, DataStoreDeviantImpl* w)
{
    ::Q5X::unlinkDataAttributeContained(w, d, classObjectSelf());
}

// The writer's dsWrite, every reader's dsRead, then the Type's record.
void DataStoreImpl::unlinkReferenceSteps(::Q5X::Deviant d, DataStoreDeviantImpl* w)
{
    ::Q5X::IntrospectiveMethods const* const table = &DataStoreIntf::sIntrospectiveMethods;
    // One handle for both partner steps below: it is the entry to be taken out of the writer's and
    // the readers' lists. It is made outside the lambdas because both use it.
    DataStore const me = This(d);
    ::Q5X::attempt([&] {
        ::Q5X::leavePartnersList<&DataStoreIntf::getWriterGroup, &DataStoreIntf::setWriterGroup,
                                 &RunnableIntf::getDsWritesWithoutAssociation>(w, d, me, table,
                                                                               DataStoreIntf::kWriterGroupId);
    });
    ::Q5X::attempt([&] {
        ::Q5X::leaveEachPartnersList<&RunnableIntf::getDsReadsWithoutAssociation>(
            w->getReaderGroups(d), d, me, table, DataStoreIntf::kReaderGroupId);
    });
    ::Q5X::unlinkDataAttributeType(w, d, &NSInterface::VLDataAttributeIntf::sIntrospectiveMethods,
                                   NSInterface::VLDataAttributeIntf::kVLDataAttributeTypeId);
}

// Has to match unlinkContainedSteps: both hand the whole job to the data attribute's block, and a
// containment added to the store would need a step in each.
void DataStoreImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::collectDataAttributeContained(this, d, children);
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;

namespace {
using S = DataStoreIntf;
// Names the store's side in both ends; the readers' end also takes the runnable's own table for
// the opposite side.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &S::sIntrospectiveMethods;
constexpr ::Q5X::EndSite kEndSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentDataStoreImpl", 1036};
using WriterEnd = ::Q5X::SingleEnd<&S::hasWriterGroup, &S::getWriterGroup, &S::setWriterGroup,
                                   &S::removeWriterGroup, &S::removeOnlyWriterGroup, &S::setOnlyWriterGroup,
                                   &RunnableIntf::getDsWritesWithoutAssociation, kTable, S::kWriterGroupId,
                                   kEndSite>;
using ReadersEnd = ::Q5X::ListEnd<Runnable, kTable, S::kReaderGroupId, &RunnableIntf::sIntrospectiveMethods,
                                  RunnableIntf::kDsReadId>;
} // namespace

// A store has one writer but a list of readers, hence a single end here and a list end below. With
// A writing and B and C reading, getWriterGroup gives A and getReaderGroups gives B and C;
// unlinking then takes the store out of A's dsWrites and out of the dsReads of B and C.
bool DataStoreIntf::hasWriterGroup(Deviant d) const { return WriterEnd::has(this, d); }
void DataStoreIntf::removeWriterGroup(Deviant d) { WriterEnd::remove(this, d); }
void DataStoreIntf::setWriterGroup(Deviant d, Runnable const& writer) { WriterEnd::set(this, d, writer); }
Runnable DataStoreIntf::getWriterGroup(Deviant d) const { return WriterEnd::get(this, d); }
// Passed to WriterEnd as an argument along with setOnlyWriterGroup, so the alias must follow any
// change to either signature.
void DataStoreIntf::removeOnlyWriterGroup(Deviant d) { WriterEnd::removeOnly(this, d); }
void DataStoreIntf::setOnlyWriterGroup(Deviant d, Runnable const& writer) { WriterEnd::setOnly(this, d, writer); }

// The opposite side is given as a table and kDsReadId, not as an accessor as for the writer.
// Unlike the writer, the readers have no set or remove body here; the non-const read hands out the
// sequence itself.
SequenceOfRunnable DataStoreIntf::getReaderGroups(Deviant d) { return ReadersEnd::get(this, d); }
SequenceOfRunnable DataStoreIntf::getReaderGroupsWithoutAssociation(Deviant d) const
{
    // The const read of the same list, for callers that hold the store as const and so cannot call
    // getReaderGroups.
    return ReadersEnd::withoutAssociation(this, d);
}

DataStore DataStoreIntf::This(Deviant d) { return DataStore(this, d); }
ImmutableDataStore DataStoreIntf::This(Deviant d) const { return ImmutableDataStore(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
