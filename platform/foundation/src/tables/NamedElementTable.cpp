// Reflective table of NamedElementIntf: 1 name, 2 visibility,
// 3 clientDependency, 4 namespace.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using L = NamedElementIntf;

::Q5X::MetaPropertyDescription gName = makeProperty("name", kRuntime, kRuntimeStringTypeId, 0, 0, 1, L::kNameId);
::Q5X::MetaPropertyDescription gVisibility =
    makeProperty("visibility", kRuntime, kRuntimeIntegerTypeId, 0, 0, 1, L::kVisibilityId);
::Q5X::MetaPropertyDescription gClientDependency =
    withOpposite(makeProperty("clientDependency", kFoundation, kDependencyTypeId, kMany, 0, -1, L::kClientDependencyId),
                 kDependencyTypeId, DependencyIntf::kClientId);
::Q5X::MetaPropertyDescription gNamespace =
    makeProperty("namespace", kFoundation, kNamespaceTypeId, 0, 0, 1, L::kNamespaceId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gName, &gVisibility, &gClientDependency, &gNamespace};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kElementTypeId);

// The visibility travels as an Integer.
::Q5X::Integer visibility(L const& e, Deviant d) { return e.getVisibility(d).value(); }
// Describes and binds the four properties that NamedElement adds to Element. Visibility is
// declared with the runtime's integer type while the class works with VisibilityKind, so small
// free functions convert in both directions and stand in for the member accessors. This one
// unwraps the Integer and wraps the number as a kind before calling the plain setter.
void setVisibility(L& e, Deviant d, ::Q5X::Integer const& value) { e.setVisibility(d, VisibilityKind(value.value())); }
void setOnlyVisibility(L& e, Deviant d, ::Q5X::Integer const& value)
{
    // The same conversion for the setOnly form, so both write paths accept an Integer.
    e.setOnlyVisibility(d, VisibilityKind(value.value()));
}

constexpr char kName[] = "Veltrane.metamodel.foundation.NamedElement";
// The rows keep the order of gProperties. name lists just the four plain accessors, while
// visibility and namespace add the setOnly and removeOnly pair. For visibility the has and remove
// entries stay members, as they carry no value to convert.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    singleValued<L, L::kNameId, &L::getName, &L::hasName, &L::setName, &L::removeName>(),
    singleValued<L, L::kVisibilityId, &visibility, &L::hasVisibility, &setVisibility, &L::removeVisibility,
                 &setOnlyVisibility, &L::removeOnlyVisibility>(),
    multiValued<L, L::kClientDependencyId, &L::getClientDependencies, &L::getClientDependenciesWithoutAssociation>(),
    singleValued<L, L::kNamespaceId, &L::getNamespace, &L::hasNamespace, &L::setNamespace, &L::removeNamespace,
                 &L::setOnlyNamespace, &L::removeOnlyNamespace>(),
};

} // namespace

::Q5X::IntrospectiveMethods NamedElementIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
