// The description of the metaclass SampleTime, a sample time: its mode and period.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// There is no text, but the variable is still needed: kDescription stores its address. That
// address is never null while the pointer behind it is, so code that reads the documentation must
// test the pointer itself.
char const* gDocumentation = nullptr;

// Mode gives its default as text, "PERIODIC", which has to be one of the literals of
// kSampleTimeMode; Period gives none. The numbers 1 and 2 select the rows in kRows, where entry 0
// is empty.
auto gProperties = properties(
    attribute(1, "Mode", kSampleTimeMode, kOne,
        "Mode - PERIODIC | ASYNCHRONOUS | CONTINUOUS | CONSTANT | INHERITED", "PERIODIC"),
    attribute(2, "Period", kReal, kOne, "The sample time period."));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kFoundationElement.self();
// The superclass comes from the foundation, hence kOfAnotherPackage. A new superclass from this
// package would need its update function here and a matching kSuperclass.
constexpr Description kDescription{
    "SampleTime", "Veltrane.metamodel.vlcomponent.SampleTime", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::SampleTimeIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentSampleTimeMeta"};
using NSInterface::SampleTimeIntf;
using Rows = reflective::Rows<SampleTimeIntf>;
// Mode is the one attribute with one-sided operations.
constexpr reflective::Row<SampleTimeIntf> kRows[] = {
    {},
    Rows::required<&SampleTimeIntf::getMode, &SampleTimeIntf::setMode, &SampleTimeIntf::removeMode,
                   &SampleTimeIntf::setOnlyMode, &SampleTimeIntf::removeOnlyMode>(),
    Rows::required<&SampleTimeIntf::getPeriod, &SampleTimeIntf::setPeriod, &SampleTimeIntf::removePeriod>(),
};
using Reflective = reflective::Frame<SampleTimeIntf, kRows, kSite, SampleTimeImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetSampleTimeMeta() { return gState.slot; }
void staticCreateSampleTimeMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateSampleTimeMeta(::Q5X::Factory factory) { update(kDescription, factory); }
// The factory and the package are accepted and ignored, since the description leads to all that
// destroy is given.
void staticDestroySampleTimeMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// Frame receives the interface, the rows, the site and SampleTimeImpl through Reflective, so this
// one line ties the generic operations to the typed functions listed in kRows.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::SampleTimeIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::SampleTimeIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::SampleTimeIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
