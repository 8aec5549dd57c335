// The DataPort interface bodies and its identity class: the runnable end,
// the one-way sample time and the IsFrame attribute; the data attribute's
// and the foundation's bodies serve the rest.
#include "VeltranemetamodelvlcomponentDataPortImpl.h"

#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/bodies/OneWayReference.h"
#include "kernel/deviant/Fields.h"
#include "kernel/foundation/DataAttributeSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

using NSInterface::DataPortIntf;
using NSInterface::RunnableIntf;

DataPortImpl::~DataPortImpl() = default;

::Q5X::ImmutableClass DataPortImpl::metaClass() { return ImmutableDataPort::MetaClass(); }

// The port adds no containment of its own, so the data attribute's steps are the whole walk. The
// runnable and the sample time are references and belong to unlinkReferenceSteps.
void DataPortImpl::unlinkContainedSteps(::Q5X::Deviant d, DataPortDeviantImpl* w)
{
    ::Q5X::unlinkDataAttributeContained(w, d, classObjectSelf());
}

// The runnable's list, the sample time's record, then the Type's.
void DataPortImpl::unlinkReferenceSteps(::Q5X::Deviant d, DataPortDeviantImpl* w)
{
    ::Q5X::IntrospectiveMethods const* const table = &DataPortIntf::sIntrospectiveMethods;
    ::Q5X::attempt([&] {
        ::Q5X::leavePartnersList<&DataPortIntf::getRunnable, &DataPortIntf::setRunnable,
                                 &RunnableIntf::getDataPortsWithoutAssociation>(w, d, This(d), table,
                                                                                DataPortIntf::kRunnableId);
    });
    ::Q5X::attempt([&] { ::Q5X::dropRecord(w->getSampleTime(d), d, table, DataPortIntf::kSampleTimeId); });
    ::Q5X::unlinkDataAttributeType(w, d, &NSInterface::VLDataAttributeIntf::sIntrospectiveMethods,
                                   NSInterface::VLDataAttributeIntf::kVLDataAttributeTypeId);
}

// Counterpart of unlinkContainedSteps, reading through the object instead of a state handed in. If
// the port ever gains a containment, both need a step for it.
void DataPortImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::collectDataAttributeContained(this, d, children);
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;

namespace {
using P = DataPortIntf;
// Shared by both ends below, so kRunnableId and kSampleTimeId are looked up against the same
// table. It is constexpr because it serves as a template argument.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &P::sIntrospectiveMethods;
// Given to the runnable end only; the sample time's reference takes no site.
constexpr ::Q5X::EndSite kEndSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentDataPortImpl", 1062};
using RunnableEnd = ::Q5X::SingleEnd<&P::hasRunnable, &P::getRunnable, &P::setRunnable, &P::removeRunnable,
                                     &P::removeOnlyRunnable, &P::setOnlyRunnable,
                                     &RunnableIntf::getDataPortsWithoutAssociation, kTable, P::kRunnableId, kEndSite>;
using SampleTimeReference = ::Q5X::OneWayReference<&P::hasSampleTime, &P::getSampleTime, &P::setSampleTime,
                                                   &P::removeSampleTime, &P::removeOnlySampleTime, kTable,
                                                   P::kSampleTimeId>;
} // namespace

// The six runnable bodies forward to one end, built from these same accessors and the runnable's
// getDataPortsWithoutAssociation. That list is the other side of the link, and
// unlinkReferenceSteps uses the same accessor to take the port out of it.
bool DataPortIntf::hasRunnable(Deviant d) const { return RunnableEnd::has(this, d); }
void DataPortIntf::removeRunnable(Deviant d) { RunnableEnd::remove(this, d); }
void DataPortIntf::setRunnable(Deviant d, Runnable const& runnable) { RunnableEnd::set(this, d, runnable); }
Runnable DataPortIntf::getRunnable(Deviant d) const { return RunnableEnd::get(this, d); }
// This and setOnlyRunnable are themselves arguments of RunnableEnd, so a change of name or
// signature has to be carried into the alias above.
void DataPortIntf::removeOnlyRunnable(Deviant d) { RunnableEnd::removeOnly(this, d); }
void DataPortIntf::setOnlyRunnable(Deviant d, Runnable const& runnable) { RunnableEnd::setOnly(this, d, runnable); }

// The sample time's end names no partner accessor, because a sample time keeps no list of its
// ports. What the port leaves on that side is a record, which unlinkReferenceSteps drops under
// kSampleTimeId.
bool DataPortIntf::hasSampleTime(Deviant d) const { return SampleTimeReference::has(this, d); }
void DataPortIntf::removeSampleTime(Deviant d) { SampleTimeReference::remove(this, d); }
// Unlike setRunnable, there is no opposite list to keep in step, so several ports can share one
// sample time without any of them appearing in it.
void DataPortIntf::setSampleTime(Deviant d, SampleTime const& sampleTime)
{
    SampleTimeReference::set(this, d, sampleTime);
}
SampleTime DataPortIntf::getSampleTime(Deviant d) const { return SampleTimeReference::get(this, d); }
void DataPortIntf::removeOnlySampleTime(Deviant d) { SampleTimeReference::removeOnly(this, d); }
void DataPortIntf::setOnlySampleTime(Deviant d, SampleTime const& sampleTime)
{
    SampleTimeReference::setOnly(this, d, sampleTime);
}

bool DataPortIntf::hasIsFrame(Deviant) const { return true; }
// A Boolean has no unset state, so this leaves the flag alone: a port set to true still answers
// true from isFrame after a remove. Clearing it takes setIsFrame(d, false).
void DataPortIntf::removeIsFrame(Deviant) {}

void DataPortIntf::setIsFrame(Deviant d, ::Q5X::Boolean const& v)
{
    ::Q5X::setIfChanged<&NSImplementation::DataPortFields::fIsFrame>(this, d, v);
}

::Q5X::Boolean DataPortIntf::isFrame(Deviant d) const
{
    // Reads the same field that setIsFrame writes, in the state of the asked deviant.
    return ::Q5X::readField<&NSImplementation::DataPortFields::fIsFrame>(this, d);
}

DataPort DataPortIntf::This(Deviant d) { return DataPort(this, d); }
// A const port gives out only the immutable handle, so const code cannot reach the setters through
// it.
ImmutableDataPort DataPortIntf::This(Deviant d) const { return ImmutableDataPort(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
