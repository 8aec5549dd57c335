// Reflective tables of the two leaves that keep a list: Dependency
// (1 client) and Domain (1 domainRoot).
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;

// Describes and binds the list properties of Dependency and Domain. Each list has an opposite on
// another class: client pairs with clientDependency of NamedElement, domainRoot with domain of
// DomainRoot. Both tables pass through plainLists before they are stored, because their rows
// supply a single getter.
constexpr char kDependency[] = "Veltrane.metamodel.foundation.Dependency";
constexpr char kDomain[] = "Veltrane.metamodel.foundation.Domain";

::Q5X::MetaPropertyDescription gClient = withOpposite(
    makeProperty("client", kFoundation, kNamedElementTypeId, kMany, 1, -1, DependencyIntf::kClientId),
    kNamedElementTypeId, NamedElementIntf::kClientDependencyId);
::Q5X::MetaPropertyDescription* gDependencyProperties[] = {nullptr, &gClient};
::Q5X::MetaReference const gDependencySuperclass = superclass(kFoundation, kPackageableElementTypeId);

::Q5X::MetaPropertyDescription gDomainRoot =
    withOpposite(makeProperty("domainRoot", kFoundation, kDomainRootTypeId, kMany, 0, -1, DomainIntf::kDomainRootId),
                 kDomainRootTypeId, DomainRootIntf::kDomainId);
::Q5X::MetaPropertyDescription* gDomainProperties[] = {nullptr, &gDomainRoot};
::Q5X::MetaReference const gDomainSuperclass = superclass(kFoundation, kNamedElementTypeId);

// Row 1 matches slot 1 of gDependencyProperties. There is no WithoutAssociation getter to name,
// unlike the list rows of other tables.
constexpr PropertyOperations<DependencyIntf> kDependencyOperations[] = {
    {},
    multiValued<DependencyIntf, DependencyIntf::kClientId, &DependencyIntf::getClients>(),
};

// Domain follows the same pattern; its superclass is NamedElement, whereas Dependency's is
// PackageableElement.
constexpr PropertyOperations<DomainIntf> kDomainOperations[] = {
    {},
    multiValued<DomainIntf, DomainIntf::kDomainRootId, &DomainIntf::getDomainRoots>(),
};

// The lists are plain: one function serves both the association form and
// its twin.
constexpr ::Q5X::IntrospectiveMethods plainLists(::Q5X::IntrospectiveMethods table)
{
    // The table came in by value, so this changes a copy that is then returned. A read through
    // either entry now ends in the same function.
    table.getOnlyMultiValued = table.getMultiValued;
    return table;
}

} // namespace

::Q5X::IntrospectiveMethods DependencyIntf::sIntrospectiveMethods = plainLists(
    levelTable<DependencyIntf, kDependency, kDependencyOperations>(gDependencyProperties, &gDependencySuperclass));

::Q5X::IntrospectiveMethods DomainIntf::sIntrospectiveMethods =
    plainLists(levelTable<DomainIntf, kDomain, kDomainOperations>(gDomainProperties, &gDomainSuperclass));

} // namespace Veltrane::metamodel::foundation::NSInterface
