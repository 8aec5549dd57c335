// The Runnable interface bodies and its identity class. The bodies reach
// the state through the Runnable level's pair, so function ports take them
// unchanged; their records and views name this class's table and ids.
#include "VeltranemetamodelvlcomponentRunnableImpl.h"

#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "VeltranemetamodelvlcomponentFunctionPortImpl.h"
#include "VeltranemetamodelvlcomponentTaskImpl.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/bodies/DirectReference.h"
#include "kernel/bodies/OneWayReference.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionBuilder.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

// Defaulted in the source file, so the destructor's body is generated once, here.
RunnableImpl::~RunnableImpl() = default;

::Q5X::ImmutableClass RunnableImpl::metaClass() { return ImmutableRunnable::MetaClass(); }

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;

namespace {
using R = RunnableIntf;
// The list ends, the task end and the sample-time reference below all take this table and are told
// apart by their property ids.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &R::sIntrospectiveMethods;

// Of the aliases below, TaskEnd alone takes this site.
constexpr ::Q5X::EndSite kEndSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentRunnableImpl", 1184};

// The root's own getTask of a runnable or a function port reads the field.
using TaskRead = ::Q5X::DirectReference<
    NSImplementation::TaskImpl,
    ::Q5X::HeldIn<NSImplementation::RunnableImpl, NSImplementation::RunnableFields<RunnableIntf>::kTaskField>,
    ::Q5X::HeldIn<NSImplementation::FunctionPortImpl,
                  NSImplementation::RunnableFields<FunctionPortIntf>::kTaskField>>;
using TaskEnd = ::Q5X::SingleEnd<&R::hasTask, &R::getTask, &R::setTask, &R::removeTask, &R::removeOnlyTask,
                                 &R::setOnlyTask, &TaskIntf::getRunnablesWithoutAssociation, kTable, R::kTaskId,
                                 kEndSite, TaskRead>;
using SampleTimeReference = ::Q5X::OneWayReference<&R::hasSampleTime, &R::getSampleTime, &R::setSampleTime,
                                                   &R::removeSampleTime, &R::removeOnlySampleTime, kTable,
                                                   R::kSampleTimeId>;

using DataPortsEnd = ::Q5X::ListEnd<DataPort, kTable, R::kDataPortId, &DataPortIntf::sIntrospectiveMethods,
                                    DataPortIntf::kRunnableId>;
using DsWritesEnd = ::Q5X::ListEnd<DataStore, kTable, R::kDsWriteId, &DataStoreIntf::sIntrospectiveMethods,
                                   DataStoreIntf::kWriterGroupId>;
using DsReadsEnd = ::Q5X::ListEnd<DataStore, kTable, R::kDsReadId, &DataStoreIntf::sIntrospectiveMethods,
                                  DataStoreIntf::kReaderGroupId>;
using IrReadsEnd = ::Q5X::ListEnd<InterRateData, kTable, R::kIrReadId, &InterRateDataIntf::sIntrospectiveMethods,
                                  InterRateDataIntf::kReaderGroupId>;
using IrWritesEnd = ::Q5X::ListEnd<InterRateData, kTable, R::kIrWriteId,
                                   &InterRateDataIntf::sIntrospectiveMethods, InterRateDataIntf::kWriterGroupId>;
// The partner end of a containment is the runtime's container property.
using FunctionPortsEnd = ::Q5X::ListEnd<FunctionPort, kTable, R::kFunctionPortId,
                                        &::Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods, 3>;
} // namespace

// The partner is the data port's runnable end, so the two sides name each other by table and id.
SequenceOfDataPort RunnableIntf::getDataPorts(Deviant d) { return DataPortsEnd::get(this, d); }
SequenceOfDataPort RunnableIntf::getDataPortsWithoutAssociation(Deviant d) const
{
    return DataPortsEnd::withoutAssociation(this, d);
}
// Writes and reads both hold DataStore elements, so the compiler cannot tell a swapped pair of
// ends. What keeps them apart is the ids: kDsWriteId pairs with the store's writer group,
// kDsReadId with its reader group.
SequenceOfDataStore RunnableIntf::getDsWrites(Deviant d) { return DsWritesEnd::get(this, d); }
SequenceOfDataStore RunnableIntf::getDsWritesWithoutAssociation(Deviant d) const
{
    return DsWritesEnd::withoutAssociation(this, d);
}
// Reads are a separate end from writes: a store that a runnable both reads and writes has one link
// under each pair of ids.
SequenceOfDataStore RunnableIntf::getDsReads(Deviant d) { return DsReadsEnd::get(this, d); }
SequenceOfDataStore RunnableIntf::getDsReadsWithoutAssociation(Deviant d) const
{
    return DsReadsEnd::withoutAssociation(this, d);
}
// The same pairing as for data stores, with the reader group of the inter-rate data as partner.
// The ids are InterRateDataIntf's own and must not be mixed with DataStoreIntf's, although the
// names match.
SequenceOfInterRateData RunnableIntf::getIrReads(Deviant d) { return IrReadsEnd::get(this, d); }
SequenceOfInterRateData RunnableIntf::getIrReadsWithoutAssociation(Deviant d) const
{
    return IrReadsEnd::withoutAssociation(this, d);
}
SequenceOfInterRateData RunnableIntf::getIrWrites(Deviant d) { return IrWritesEnd::get(this, d); }
SequenceOfInterRateData RunnableIntf::getIrWritesWithoutAssociation(Deviant d) const
{
    return IrWritesEnd::withoutAssociation(this, d);
}

// TaskEnd is built from pointers to these same six members, plus the task's
// getRunnablesWithoutAssociation for the other side. The bodies and the template thus refer to
// each other, and a changed signature here must still fit the alias.
bool RunnableIntf::hasTask(Deviant d) const { return TaskEnd::has(this, d); }
void RunnableIntf::removeTask(Deviant d) { TaskEnd::remove(this, d); }
void RunnableIntf::setTask(Deviant d, Task const& task) { TaskEnd::set(this, d, task); }
// The read is handed to TaskRead, which lists two holders of the field, RunnableImpl and
// FunctionPortImpl.
Task RunnableIntf::getTask(Deviant d) const { return TaskEnd::get(this, d); }
void RunnableIntf::removeOnlyTask(Deviant d) { TaskEnd::removeOnly(this, d); }
void RunnableIntf::setOnlyTask(Deviant d, Task const& task) { TaskEnd::setOnly(this, d, task); }

// The reference runs one way: its alias names no table, id or getter on the sample time's side,
// unlike TaskEnd. A sample time is therefore not told here which runnables use it.
bool RunnableIntf::hasSampleTime(Deviant d) const { return SampleTimeReference::has(this, d); }
void RunnableIntf::removeSampleTime(Deviant d) { SampleTimeReference::remove(this, d); }
void RunnableIntf::setSampleTime(Deviant d, SampleTime const& sampleTime)
{
    SampleTimeReference::set(this, d, sampleTime);
}
SampleTime RunnableIntf::getSampleTime(Deviant d) const { return SampleTimeReference::get(this, d); }
void RunnableIntf::removeOnlySampleTime(Deviant d) { SampleTimeReference::removeOnly(this, d); }
// SampleTimeReference is not given a pointer to this member, though it does get
// removeOnlySampleTime; TaskEnd takes both of its Only forms.
void RunnableIntf::setOnlySampleTime(Deviant d, SampleTime const& sampleTime)
{
    SampleTimeReference::setOnly(this, d, sampleTime);
}

// Function ports are contained, unlike the data ports and the read and write lists. That is why
// their partner is the container property and why they also show up in getContaineeQ5Xs.
SequenceOfFunctionPort RunnableIntf::getFunctionPorts(Deviant d) { return FunctionPortsEnd::get(this, d); }
SequenceOfFunctionPort RunnableIntf::getFunctionPortsWithoutAssociation(Deviant d) const
{
    return FunctionPortsEnd::withoutAssociation(this, d);
}

::Q5X::SequenceOfClassObject RunnableIntf::getContaineeQ5Xs(Deviant d)
{
    // Only contained parts belong here. Data ports, data stores, inter-rate data, the task and the
    // sample time are references and stay out: a runnable with one comment, two function ports and
    // three data ports hands over the comment and then the two function ports.
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstances(d), getOwnedComments(d), getElementImports(d),
                               getNamespaceImports(d), getOwnedParameters(d), getFunctionPorts(d)));
}

::Q5X::SequenceOfClassObject RunnableIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    // Must list the same six parts in the same order as getContaineeQ5Xs, each in its
    // WithoutAssociation form. A part added to one and not the other would make the two views of
    // the contents disagree.
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstancesWithoutAssociation(d),
                               getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getNamespaceImportsWithoutAssociation(d), getOwnedParametersWithoutAssociation(d),
                               getFunctionPortsWithoutAssociation(d)));
}

// The handle type is Runnable even when the object behind this interface is a function port,
// because the static type of the interface decides it. The const overload gives the immutable
// handle.
Runnable RunnableIntf::This(Deviant d) { return Runnable(this, d); }
ImmutableRunnable RunnableIntf::This(Deviant d) const { return ImmutableRunnable(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
