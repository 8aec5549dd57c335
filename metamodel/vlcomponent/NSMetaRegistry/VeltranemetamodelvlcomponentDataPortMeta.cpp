// The description of the metaclass DataPort, a root port: its runnable, its sample time and the
// hidden frame flag.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentDataPortImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "Corresponds to a Veltrane model's root inport or outport block. Source or sink for an external "
    "signal.";

// The number in withOpposite is an id in Runnable's numbering, not in this class's, so renumbering
// Runnable's properties has to be followed here. SampleTime has no opposite but is a reference all
// the same, and its row in kRows therefore names setOnly and removeOnly as Runnable's does.
auto gProperties = properties(
    reference(1, "Runnable", kRunnable, kOne,
        "The entry-point Runnable which accesses the DataPort. Only one Runnable can access a DataPort.")
        .withOpposite(kRunnable, 1),
    reference(2, "SampleTime", kSampleTime, kOne,
        "The sample time at which the port is accessed. Inports are read at rate specified via the "
        "SampleTimeDescriptor. Outports are written at rate specified via the SampleTimeDescriptor. \n\n"
        "Note, DataPorts don't have hybrid sample times."),
    attribute(3, "IsFrame", kBoolean, kOne,
        "Hidden in VEXO. A property to provide obsolete-but-needed characterisitc of a data port.", "false"));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kVLDataAttribute.self();
// The superclass belongs to this package, so its own update function stands where a class with a
// superclass from elsewhere has kOfAnotherPackage. It must name the same class as kSuperclass;
// change the two together.
constexpr Description kDescription{
    "DataPort", "Veltrane.metamodel.vlcomponent.DataPort", false, &gDocumentation,
    staticUpdateVLDataAttributeMeta, gState, gProperties, NSInterface::DataPortIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentDataPortMeta"};
using NSInterface::DataPortIntf;
using Rows = reflective::Rows<DataPortIntf>;
// All three rows are required, so hasSingleValued answers true for ids 1 to 3 without looking at
// the object. It is no test for a runnable being set: where getRunnable gives a null handle, has
// is still true and getSingleValued returns a null object. IsFrame is a plain value, so it is
// wrapped in an object on the way out and built from one on the way in, with the type taken from
// the signature of setIsFrame.
constexpr reflective::Row<DataPortIntf> kRows[] = {
    {},
    Rows::required<&DataPortIntf::getRunnable, &DataPortIntf::setRunnable, &DataPortIntf::removeRunnable, &DataPortIntf::setOnlyRunnable,
                   &DataPortIntf::removeOnlyRunnable>(),
    Rows::required<&DataPortIntf::getSampleTime, &DataPortIntf::setSampleTime, &DataPortIntf::removeSampleTime, &DataPortIntf::setOnlySampleTime,
                   &DataPortIntf::removeOnlySampleTime>(),
    Rows::required<&DataPortIntf::isFrame, &DataPortIntf::setIsFrame, &DataPortIntf::removeIsFrame>(),
};
using Reflective = reflective::Frame<DataPortIntf, kRows, kSite, DataPortImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetDataPortMeta() { return gState.slot; }
void staticCreateDataPortMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
// Unlike create, update is given no package, only the description and the factory.
void staticUpdateDataPortMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyDataPortMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::DataPortIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::DataPortIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::DataPortIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
