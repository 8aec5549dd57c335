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
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = NamedElementIntf;

constexpr char const* kName = "Veltrane.metamodel.foundation.NamedElement";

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

VisibilityKind visibilityOf(Object const& value) { return VisibilityKind(::Q5X::Integer(value).value()); }

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "getSingleValued");
    switch (id) {
    case L::kNameId: return e->getName(d);
    case L::kVisibilityId: return ::Q5X::Integer(e->getVisibility(d).value());
    case L::kNamespaceId: return Object(e->getNamespace(d));
    }
    illegalProperty(kName, "getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "hasSingleValued");
    switch (id) {
    case L::kNameId: return e->hasName(d);
    case L::kVisibilityId: return e->hasVisibility(d);
    case L::kNamespaceId: return e->hasNamespace(d);
    }
    illegalProperty(kName, "hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setSingleValued");
    switch (id) {
    case L::kNameId: return e->setName(d, ::Q5X::String(value));
    case L::kVisibilityId: return e->setVisibility(d, visibilityOf(value));
    case L::kNamespaceId: return e->setNamespace(d, Namespace(value));
    }
    illegalProperty(kName, "setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setOnlySingleValued");
    switch (id) {
    case L::kVisibilityId: return e->setOnlyVisibility(d, visibilityOf(value));
    case L::kNamespaceId: return e->setOnlyNamespace(d, Namespace(value));
    }
    illegalProperty(kName, "setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeSingleValued");
    switch (id) {
    case L::kNameId: return e->removeName(d);
    case L::kVisibilityId: return e->removeVisibility(d);
    case L::kNamespaceId: return e->removeNamespace(d);
    }
    illegalProperty(kName, "removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeOnlySingleValued");
    switch (id) {
    case L::kVisibilityId: return e->removeOnlyVisibility(d);
    case L::kNamespaceId: return e->removeOnlyNamespace(d);
    }
    illegalProperty(kName, "removeOnlySingleValued", id);
}

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    if (id == L::kClientDependencyId)
        return e->getClientDependencies(d);
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    if (id == L::kClientDependencyId)
        return e->getClientDependenciesWithoutAssociation(d);
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods NamedElementIntf::sIntrospectiveMethods = {
    &getSingleValued,        &hasSingleValued, &setSingleValued,    &setOnlySingleValued,
    &removeSingleValued,     &removeOnlySingleValued, &getMultiValued, &getOnlyMultiValued,
    gProperties,             &gSuperclass,     nullptr,             &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
