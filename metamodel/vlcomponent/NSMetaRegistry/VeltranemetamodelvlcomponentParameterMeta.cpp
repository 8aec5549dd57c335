// The description of the metaclass Parameter, a data attribute without properties of its own.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentParameterImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "Identifies a property whose value may be modified for changing the mathematical computation "
    "that are implemented by the component.The value of the parameter cannot be changed at run-time, "
    "but only after stopping the current execution, re-initializing it with the new value and "
    "re-starting its computation behavior.";

// Parameter has no properties of its own, so nothing here needs a number and Reflective below uses
// kNoRows. A property added here needs a row table in its place, starting with an empty entry 0.
auto gProperties = properties();

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kVLDataAttribute.self();
// The superclass is VLDataAttribute, as for InterRateData, and belongs to this package, so its
// update function is given instead of kOfAnotherPackage. It must name the same class as
// kSuperclass above.
constexpr Description kDescription{
    "Parameter", "Veltrane.metamodel.vlcomponent.Parameter", false, &gDocumentation,
    staticUpdateVLDataAttributeMeta, gState, gProperties, NSInterface::ParameterIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentParameterMeta"};
using Reflective = reflective::Frame<NSInterface::ParameterIntf, reflective::kNoRows<NSInterface::ParameterIntf>, kSite,
    ParameterImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetParameterMeta() { return gState.slot; }
// The package is used at creation only; the update function does not take one, and the destroy
// function ignores the one it gets.
void staticCreateParameterMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateParameterMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyParameterMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// The introspective table defined after this reads gProperties.array. Objects of one file are
// initialized in the order of their definition, so the table must stay below gProperties.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::ParameterIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::ParameterIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::ParameterIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
