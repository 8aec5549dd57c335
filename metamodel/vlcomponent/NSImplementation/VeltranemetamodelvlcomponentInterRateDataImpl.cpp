// The InterRateData interface bodies and its identity class: the reader and
// writer ends and the two Booleans; the data attribute's and the
// foundation's bodies serve the rest.
#include "VeltranemetamodelvlcomponentInterRateDataImpl.h"

#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/deviant/Fields.h"
#include "kernel/foundation/DataAttributeSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

using NSInterface::InterRateDataIntf;
using NSInterface::RunnableIntf;

InterRateDataImpl::~InterRateDataImpl() = default;

::Q5X::ImmutableClass InterRateDataImpl::metaClass() { return ImmutableInterRateData::MetaClass(); }

// Adds no containment of its own: the default value and the owned type are both left to the shared
// data-attribute step. The two runnables are not children, so their ends are left in
// unlinkReferenceSteps instead.
void InterRateDataImpl::unlinkContainedSteps(::Q5X::Deviant d, InterRateDataDeviantImpl* w)
{
    ::Q5X::unlinkDataAttributeContained(w, d, classObjectSelf());
}

// The reader's irRead, the writer's irWrite, then the Type's record.
void InterRateDataImpl::unlinkReferenceSteps(::Q5X::Deviant d, InterRateDataDeviantImpl* w)
{
    ::Q5X::IntrospectiveMethods const* const table = &InterRateDataIntf::sIntrospectiveMethods;
    // One handle to this object serves both ends. Each step must name the partner list that
    // mirrors its own end, irReads for the reader and irWrites for the writer; crossing them would
    // look for this object in the wrong list of the runnable. Each end has an attempt of its own,
    // and the Type's record follows outside both.
    InterRateData const me = This(d);
    ::Q5X::attempt([&] {
        ::Q5X::leavePartnersList<&InterRateDataIntf::getReaderGroup, &InterRateDataIntf::setReaderGroup,
                                 &RunnableIntf::getIrReadsWithoutAssociation>(w, d, me, table,
                                                                              InterRateDataIntf::kReaderGroupId);
    });
    ::Q5X::attempt([&] {
        ::Q5X::leavePartnersList<&InterRateDataIntf::getWriterGroup, &InterRateDataIntf::setWriterGroup,
                                 &RunnableIntf::getIrWritesWithoutAssociation>(w, d, me, table,
                                                                               InterRateDataIntf::kWriterGroupId);
    });
    ::Q5X::unlinkDataAttributeType(w, d, &NSInterface::VLDataAttributeIntf::sIntrospectiveMethods,
                                   NSInterface::VLDataAttributeIntf::kVLDataAttributeTypeId);
}

// Gathers what unlinkContainedSteps covers, again through the data-attribute step alone. The
// runnables at the two ends must stay out of children, since this object only refers to them.
void InterRateDataImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::collectDataAttributeContained(this, d, children);
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Boolean;
using ::Q5X::Deviant;

namespace {
using I = InterRateDataIntf;
// Both ends pass this table, so only the property id beside it tells a reader record from a writer
// record.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &I::sIntrospectiveMethods;
// Shared by both ends: the site names the class, not the property.
constexpr ::Q5X::EndSite kEndSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentInterRateDataImpl", 1094};
using ReaderEnd = ::Q5X::SingleEnd<&I::hasReaderGroup, &I::getReaderGroup, &I::setReaderGroup,
                                   &I::removeReaderGroup, &I::removeOnlyReaderGroup, &I::setOnlyReaderGroup,
                                   &RunnableIntf::getIrReadsWithoutAssociation, kTable, I::kReaderGroupId,
                                   kEndSite>;
using WriterEnd = ::Q5X::SingleEnd<&I::hasWriterGroup, &I::getWriterGroup, &I::setWriterGroup,
                                   &I::removeWriterGroup, &I::removeOnlyWriterGroup, &I::setOnlyWriterGroup,
                                   &RunnableIntf::getIrWritesWithoutAssociation, kTable, I::kWriterGroupId,
                                   kEndSite>;
} // namespace

// ReaderEnd is built from the addresses of these six methods, so each body here only forwards, and
// the end's code can come back through the interface. A changed signature must be changed in the
// alias too.
bool InterRateDataIntf::hasReaderGroup(Deviant d) const { return ReaderEnd::has(this, d); }
void InterRateDataIntf::removeReaderGroup(Deviant d) { ReaderEnd::remove(this, d); }
void InterRateDataIntf::setReaderGroup(Deviant d, Runnable const& reader) { ReaderEnd::set(this, d, reader); }
Runnable InterRateDataIntf::getReaderGroup(Deviant d) const { return ReaderEnd::get(this, d); }
void InterRateDataIntf::removeOnlyReaderGroup(Deviant d) { ReaderEnd::removeOnly(this, d); }
void InterRateDataIntf::setOnlyReaderGroup(Deviant d, Runnable const& reader) { ReaderEnd::setOnly(this, d, reader); }

// The writer's six methods differ from the reader's in the partner list, irWrites, and in the
// property id. One runnable type stands at both ends, so the compiler would not notice a ReaderEnd
// used here by mistake.
bool InterRateDataIntf::hasWriterGroup(Deviant d) const { return WriterEnd::has(this, d); }
void InterRateDataIntf::removeWriterGroup(Deviant d) { WriterEnd::remove(this, d); }
void InterRateDataIntf::setWriterGroup(Deviant d, Runnable const& writer) { WriterEnd::set(this, d, writer); }
Runnable InterRateDataIntf::getWriterGroup(Deviant d) const { return WriterEnd::get(this, d); }
void InterRateDataIntf::removeOnlyWriterGroup(Deviant d) { WriterEnd::removeOnly(this, d); }
void InterRateDataIntf::setOnlyWriterGroup(Deviant d, Runnable const& writer) { WriterEnd::setOnly(this, d, writer); }

// The two Booleans share their constant has and their empty remove.
bool InterRateDataIntf::hasRequireDataIntegrity(Deviant) const { return true; }
// Resets nothing: if the flag was true before the call, get still returns true after it, and has
// still answers true. To turn the flag off, set it to false.
void InterRateDataIntf::removeRequireDataIntegrity(Deviant) {}
bool InterRateDataIntf::hasRequireDeterministicTransfer(Deviant) const { return true; }
void InterRateDataIntf::removeRequireDeterministicTransfer(Deviant) {}

using Fields = NSImplementation::InterRateDataFields;

// The member pointer chooses the field at compile time; setter and getter must name the same one,
// as the two Booleans have the same type and a mix-up would compile.
void InterRateDataIntf::setRequireDataIntegrity(Deviant d, Boolean const& v)
{
    ::Q5X::setIfChanged<&Fields::fRequireDataIntegrity>(this, d, v);
}
Boolean InterRateDataIntf::getRequireDataIntegrity(Deviant d) const
{
    // Reads the field for deviant d, so the answer belongs to that deviant.
    return ::Q5X::readField<&Fields::fRequireDataIntegrity>(this, d);
}
// Works on its own field, so changing it leaves the data integrity flag as it was.
void InterRateDataIntf::setRequireDeterministicTransfer(Deviant d, Boolean const& v)
{
    ::Q5X::setIfChanged<&Fields::fRequireDeterministicTransfer>(this, d, v);
}
Boolean InterRateDataIntf::getRequireDeterministicTransfer(Deviant d) const
{
    // Pairs with the setter above through the same member pointer.
    return ::Q5X::readField<&Fields::fRequireDeterministicTransfer>(this, d);
}

// Constness picks the handle: a mutable interface gives an InterRateData, which
// unlinkReferenceSteps needs because it changes both ends, and a const one gives only the
// immutable handle.
InterRateData InterRateDataIntf::This(Deviant d) { return InterRateData(this, d); }
ImmutableInterRateData InterRateDataIntf::This(Deviant d) const { return ImmutableInterRateData(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
