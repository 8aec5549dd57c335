// The description of the metaclass SampleTime, a sample time: its mode and period.
#include "MetaDescription.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation = nullptr;

auto gProperties = properties(
    attribute(1, "Mode", kSampleTimeMode, kOne,
        "Mode - PERIODIC | ASYNCHRONOUS | CONTINUOUS | CONSTANT | INHERITED", "PERIODIC"),
    attribute(2, "Period", kReal, kOne, "The sample time period."));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kFoundationElement.self();
constexpr Description kDescription{
    "SampleTime", "Veltrane.metamodel.vlcomponent.SampleTime", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::SampleTimeIntf::sIntrospectiveMethods};

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetSampleTimeMeta() { return gState.slot; }
void staticCreateSampleTimeMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateSampleTimeMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroySampleTimeMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

::Q5X::IntrospectiveMethods NSInterface::SampleTimeIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable(NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
