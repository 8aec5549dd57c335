// The description of the metaclass Operation, a behavior; its three attributes are private.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentOperationImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation = "Abstract base class to describe a Veltrane behavior.";

// These attributes redefine inherited ones, and the final 1, absent from the attributes of the
// other metaclasses here, goes with their being private. Private does not mean left out: each
// keeps its number and a complete row in kRows, so generic access by property number still has an
// entry for it.
auto gProperties = properties(
    attribute(1, "body", kString, kOne,
        "Redefined as private property. Cannot specify the body as text. It can only be specified in "
        "Veltrane environment.", "", 1),
    attribute(2, "language", kString, kOne, "Redefined as private property. Language is not needed.", "", 1),
    attribute(3, "isStatic", kBoolean, kOne,
        "Redefined as private property. All behaviors are instance specific", "false", 1));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kFoundationOperation.self();
// With kOfAnotherPackage in place of an update function, the chain of superclass updates within
// this package ends here. Runnable names staticUpdateOperationMeta in the same position, and
// FunctionPort reaches this class through Runnable.
constexpr Description kDescription{
    "Operation", "Veltrane.metamodel.vlcomponent.Operation", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::OperationIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentOperationMeta"};
using NSInterface::OperationIntf;
using Rows = reflective::Rows<OperationIntf>;
// Rows follow the property numbers, with 0 left empty. The third getter is isStatic, not a get
// function, so the functions must be matched by property and not by a naming pattern. No row has
// one-sided operations, as the three properties are attributes and not ends of an association.
constexpr reflective::Row<OperationIntf> kRows[] = {
    {},
    Rows::required<&OperationIntf::getBody, &OperationIntf::setBody, &OperationIntf::removeBody>(),
    Rows::required<&OperationIntf::getLanguage, &OperationIntf::setLanguage, &OperationIntf::removeLanguage>(),
    Rows::required<&OperationIntf::isStatic, &OperationIntf::setIsStatic, &OperationIntf::removeIsStatic>(),
};
using Reflective = reflective::Frame<OperationIntf, kRows, kSite, OperationImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetOperationMeta() { return gState.slot; }
void staticCreateOperationMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
// The name is not local to this file: the description of Runnable refers to this function, so its
// signature must stay the one that a description accepts.
void staticUpdateOperationMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyOperationMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::OperationIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::OperationIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::OperationIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
