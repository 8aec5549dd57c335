// Reflective table of DomainRootIntf: 1 domain.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = DomainRootIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.DomainRoot";

::Q5X::MetaPropertyDescription gDomain = withOpposite(
    makeProperty("domain", kFoundation, kDomainTypeId, 0, 0, 1, L::kDomainId), kDomainTypeId, DomainIntf::kDomainRootId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gDomain};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kPackageTypeId);

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "getSingleValued");
    if (id == L::kDomainId)
        return Object(e->getDomain(d));
    illegalProperty(kName, "getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "hasSingleValued");
    if (id == L::kDomainId)
        return e->hasDomain(d);
    illegalProperty(kName, "hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setSingleValued");
    if (id == L::kDomainId)
        return e->setDomain(d, Domain(value));
    illegalProperty(kName, "setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setOnlySingleValued");
    if (id == L::kDomainId)
        return e->setOnlyDomain(d, Domain(value));
    illegalProperty(kName, "setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeSingleValued");
    if (id == L::kDomainId)
        return e->removeDomain(d);
    illegalProperty(kName, "removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeOnlySingleValued");
    if (id == L::kDomainId)
        return e->removeOnlyDomain(d);
    illegalProperty(kName, "removeOnlySingleValued", id);
}

using Multi = NoOwnProperties<L, kName>;

} // namespace

::Q5X::IntrospectiveMethods DomainRootIntf::sIntrospectiveMethods = {
    &getSingleValued,        &hasSingleValued, &setSingleValued,        &setOnlySingleValued,
    &removeSingleValued,     &removeOnlySingleValued, &Multi::getMultiValued, &Multi::getOnlyMultiValued,
    gProperties,             &gSuperclass,     nullptr,                 &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
