// The description of the metaclass Namespace, the shared types, parameters and data stores of a
// package.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentNamespaceImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "Represents a namespace for data and types. Contents of this namespace can be accessed by one or "
    "models in the package.";

// All three collections are contained in kOwnedMembers: the namespace owns these elements and a
// model only refers to them. The matching properties of Model, globalParameter and
// globalDataStore, have no containedIn, so several models can refer to one parameter that has its
// owner here. Each reference also names its association explicitly, as none of them has an
// opposite given by withOpposite.
auto gProperties = properties(
    reference(1, "Type", kFoundationValueType, kAny,
        "Types owned by the namespace. In the context of a given model, these types can be accessed by "
        "its features (ports, parameters)", "A_implicit_Namespace_ValueType_Type").containedIn(kOwnedMembers),
    reference(2, "Parameter", kParameter, kAny,
        "Parameters owned by the namespace. In the context of a given model, these parameters can be "
        "accessed as globalParameter.", "A_implicit_Namespace_Parameter_Parameter").containedIn(kOwnedMembers),
    reference(3, "DataStore", kDataStore, kAny,
        "Data Stores owned by the namespace. In the context of a given model, these parameters can be "
        "accessed as globalDataStores.", "A_implicit_Namespace_DataStore_DataStore").containedIn(kOwnedMembers));

State gState;
// Its address is passed to the introspective table at the end of the file, apart from the
// description, so both the constant and the table depend on this one definition of the superclass.
constexpr ::Q5X::MetaReference kSuperclass = kFoundationPackage.self();
constexpr Description kDescription{
    "Namespace", "Veltrane.metamodel.vlcomponent.Namespace", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::NamespaceIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentNamespaceMeta"};
using NamespaceIntf = NSInterface::NamespaceIntf;
using Rows = reflective::Rows<NamespaceIntf>;
// Entry 0 is empty so that the property number can be used as the index: DataStore is property 3
// and is served by the fourth entry. Each row pairs the plain getter with its WithoutAssociation
// form, and all are multi because the three properties are kAny.
constexpr reflective::Row<NamespaceIntf> kRows[] = {
    {},
    Rows::multi<&NamespaceIntf::getTypes, &NamespaceIntf::getTypesWithoutAssociation>(),
    Rows::multi<&NamespaceIntf::getParameters, &NamespaceIntf::getParametersWithoutAssociation>(),
    Rows::multi<&NamespaceIntf::getDataStores, &NamespaceIntf::getDataStoresWithoutAssociation>(),
};
using Reflective = reflective::Frame<NamespaceIntf, kRows, kSite, NamespaceImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetNamespaceMeta() { return gState.slot; }
void staticCreateNamespaceMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateNamespaceMeta(::Q5X::Factory factory) { update(kDescription, factory); }
// Both arguments are ignored; destroy works from the description alone and through it reaches
// gState.
void staticDestroyNamespaceMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::NamespaceIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::NamespaceIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::NamespaceIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
