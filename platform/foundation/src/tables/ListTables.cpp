// Reflective tables of the two leaves that keep a list: Dependency
// (1 client) and Domain (1 domainRoot). The lists are plain: one function
// serves both the association form and its twin.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;

constexpr char kDependency[] = "Veltrane.metamodel.foundation.Dependency";
constexpr char kDomain[] = "Veltrane.metamodel.foundation.Domain";
using DependencySingle = NoOwnProperties<DependencyIntf, kDependency>;
using DomainSingle = NoOwnProperties<DomainIntf, kDomain>;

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

SequenceRef clientsOf(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    DependencyIntf* e = levelOf<DependencyIntf>(object, kDependency, "getMultiValued");
    if (id == DependencyIntf::kClientId)
        return e->getClients(d);
    illegalProperty(kDependency, "getMultiValued", id);
}

SequenceRef domainRootsOf(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    DomainIntf* e = levelOf<DomainIntf>(object, kDomain, "getMultiValued");
    if (id == DomainIntf::kDomainRootId)
        return e->getDomainRoots(d);
    illegalProperty(kDomain, "getMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods DependencyIntf::sIntrospectiveMethods = {
    &DependencySingle::getSingleValued,        &DependencySingle::hasSingleValued,
    &DependencySingle::setSingleValued,        &DependencySingle::setOnlySingleValued,
    &DependencySingle::removeSingleValued,     &DependencySingle::removeOnlySingleValued,
    &clientsOf,                                &clientsOf,
    gDependencyProperties,                     &gDependencySuperclass,
    nullptr,                                   &sPackageIntrospectiveMethods};

::Q5X::IntrospectiveMethods DomainIntf::sIntrospectiveMethods = {
    &DomainSingle::getSingleValued,        &DomainSingle::hasSingleValued,
    &DomainSingle::setSingleValued,        &DomainSingle::setOnlySingleValued,
    &DomainSingle::removeSingleValued,     &DomainSingle::removeOnlySingleValued,
    &domainRootsOf,                        &domainRootsOf,
    gDomainProperties,                     &gDomainSuperclass,
    nullptr,                               &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
