// The description of the metaclass VLDataAttribute, the abstract base of the data attributes: a QID
// and a type.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// Describes VLDataAttribute to the runtime and routes reflective access to its accessors. The
// description gathers the documentation, state and properties for the shared create, update and
// destroy helpers, while the frame combines the accessor rows with the site. No implementation
// class is passed to the frame, in keeping with the true flag in the description.
char const* gDocumentation =
    "Abstract base class for describing attributes in a Veltrane model - ports, parameters etc.";

// Property numbers follow the row positions in kRows, where index 0 is empty: 1 is QID and 2 is
// Type. Type names its association but no opposite end, and it redefines the foundation's
// typed-element type; its accessors therefore carry the long qualified name, not plain getType.
auto gProperties = properties(
    attribute(1, "QID", kString, kOne,
        "The peristent ID corresponding to the data entity. Note QID is-a Veltrane URL."),
    reference(2, "Type", kFoundationValueType, kOne,
        "The type associated with the data.", "A_implicit_VLDataAttribute_ValueType_Type")
        .redefining(kTypedElementType));

State gState;
// Needs static storage, because the introspective table at the end of the source keeps its
// address.
constexpr ::Q5X::MetaReference kSuperclass = kFoundationProperty.self();
// The documentation, state and properties are not constants, but they have static storage, so a
// constexpr object can refer to them without reading their values.
constexpr Description kDescription{
    "VLDataAttribute", "Veltrane.metamodel.vlcomponent.VLDataAttribute", true, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::VLDataAttributeIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentVLDataAttributeMeta"};
using V = NSInterface::VLDataAttributeIntf;
using Rows = reflective::Rows<V>;
// Type is a reference, so it has the one-sided pair.
constexpr reflective::Row<V> kRows[] = {
    {},
    Rows::required<&V::getQID, &V::setQID, &V::removeQID>(),
    Rows::required<&V::getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
                   &V::setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
                   &V::removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
                   &V::setOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
                   &V::removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type>(),
};
using Reflective = reflective::Frame<V, kRows, kSite>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetVLDataAttributeMeta() { return gState.slot; }
void staticCreateVLDataAttributeMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateVLDataAttributeMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyVLDataAttributeMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// Reflective sits in an unnamed namespace, so this expansion has to stay in the same source as the
// rows.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::VLDataAttributeIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::VLDataAttributeIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::VLDataAttributeIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
