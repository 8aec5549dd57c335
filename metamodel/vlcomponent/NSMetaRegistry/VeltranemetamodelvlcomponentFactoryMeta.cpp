// The description of the metaclass Factory, the package factory, without properties of its own.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation = "Required by Q5X. Does not define any concept in this domain.";

// Empty, but still needed: kDescription takes it and reflectiveTable takes its array, as for a
// class with properties.
auto gProperties = properties();

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kRuntimeFactoryObject.self();
constexpr Description kDescription{
    "Factory", "Veltrane.metamodel.vlcomponent.Factory", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::FactoryIntf::sIntrospectiveMethods};

// With kNoRows the table has one row, so ids from 1 up meet the empty row. For id 7
// hasSingleValued answers false and the two sequence getters return a default handle, while the
// other five functions raise with this name. Id 0 raises in all eight.
constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentFactoryMeta"};
using Reflective = reflective::Frame<NSInterface::FactoryIntf, reflective::kNoRows<NSInterface::FactoryIntf>, kSite>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetFactoryMeta() { return gState.slot; }
void staticCreateFactoryMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateFactoryMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyFactoryMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// Reflective is given no identity class here, so the exact-type shortcut is left out and each call
// asks the object through the cooperative cast, even when the id then dispatches nothing.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::FactoryIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::FactoryIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::FactoryIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
