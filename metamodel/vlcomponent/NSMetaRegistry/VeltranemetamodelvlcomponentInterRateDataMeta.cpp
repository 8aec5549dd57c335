// The description of the metaclass InterRateData, data passed between rate groups and the
// protection it requires.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentInterRateDataImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "A property whose values over time are produced by one Runnable and consumed by another. This "
    "corresponds to a critical section which may require some protection mechanism depending on the "
    "level of data integrity and determinism which is associated to it.\n\n"
    "This protection mechanism, if any required, may be enforced in the implementation code of the "
    "component, or it may be provided by a service of the operation system onto which the "
    "implementation is deployed.";

// An opposite is named by its class and by the property number within that class, and both sides
// must agree. ReaderGroup is 1 here and points to 4 in Runnable, irRead, which points back to 1;
// WriterGroup is 2 and points to 5, irWrite, which points back to 2. Renumbering one class alone
// would pair the wrong properties, and plain integers give the compiler nothing to object to.
auto gProperties = properties(
    reference(1, "ReaderGroup", kRunnable, kOne, nullptr).withOpposite(kRunnable, 4),
    reference(2, "WriterGroup", kRunnable, kOne, nullptr).withOpposite(kRunnable, 5),
    attribute(3, "RequireDataIntegrity", kBoolean, kOne,
        "When true, data-integrity specifies that, from the point of view of the reader, the data must "
        "not been modified by the writer if it preempts the reader during its execution step.\n\n"
        "This is typically relevant when the writer behavior is executed at a highest rate than the "
        "reader behavior.", "true"),
    attribute(4, "RequireDeterministicTransfer", kBoolean, kOne,
        "This allows for requiring a stronger protection mechanism above data-integrity if and only if "
        "the reader and writer behaviors are periodic and their period are integer multiple of each "
        "other.\n\n"
        "When true, deterministic-transfer implies that the sequence of data values must not depend on "
        "any temporarily preemption of one behavior by the other.\n\n"
        "This typically applies when the reader is execution at a higher rate than the writer, in which "
        "case it can be used to force the reader to consumer inter-rate data at the slower rate of the "
        "writer, ensuring an overall deterministic behavior at the cots of a slower responsiveness of "
        "the fast reader.", "true"));

// The changeable part of the metaclass. Create, update and destroy reach it through kDescription,
// and staticGetInterRateDataMeta returns its slot by reference, so a caller can replace the
// pointer as well as read it. The other metaclass files use the same name; the unnamed namespace
// keeps the objects apart.
State gState;
constexpr ::Q5X::MetaReference kSuperclass = kVLDataAttribute.self();
// The update function belongs to VLDataAttribute, the class that kSuperclass names, so a change of
// superclass touches both.
constexpr Description kDescription{
    "InterRateData", "Veltrane.metamodel.vlcomponent.InterRateData", false, &gDocumentation,
    staticUpdateVLDataAttributeMeta, gState, gProperties, NSInterface::InterRateDataIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentInterRateDataMeta"};
using NSInterface::InterRateDataIntf;
using Rows = reflective::Rows<InterRateDataIntf>;
// The index of a row is the property number, which is why row 0 is an empty filler: row 3 serves
// RequireDataIntegrity, attribute 3 above. An entry added, dropped or moved in one list needs the
// same change in the other. All four properties are kOne and therefore use required. The two
// references also name setOnly and removeOnly, the one-sided operations of an association; the two
// attributes have no opposite and leave them out.
constexpr reflective::Row<InterRateDataIntf> kRows[] = {
    {},
    Rows::required<&InterRateDataIntf::getReaderGroup, &InterRateDataIntf::setReaderGroup, &InterRateDataIntf::removeReaderGroup, &InterRateDataIntf::setOnlyReaderGroup,
                   &InterRateDataIntf::removeOnlyReaderGroup>(),
    Rows::required<&InterRateDataIntf::getWriterGroup, &InterRateDataIntf::setWriterGroup, &InterRateDataIntf::removeWriterGroup, &InterRateDataIntf::setOnlyWriterGroup,
                   &InterRateDataIntf::removeOnlyWriterGroup>(),
    Rows::required<&InterRateDataIntf::getRequireDataIntegrity, &InterRateDataIntf::setRequireDataIntegrity,
                   &InterRateDataIntf::removeRequireDataIntegrity>(),
    Rows::required<&InterRateDataIntf::getRequireDeterministicTransfer, &InterRateDataIntf::setRequireDeterministicTransfer,
                   &InterRateDataIntf::removeRequireDeterministicTransfer>(),
};
using Reflective = reflective::Frame<InterRateDataIntf, kRows, kSite, InterRateDataImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetInterRateDataMeta() { return gState.slot; }
void staticCreateInterRateDataMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateInterRateDataMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyInterRateDataMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::InterRateDataIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::InterRateDataIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::InterRateDataIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
