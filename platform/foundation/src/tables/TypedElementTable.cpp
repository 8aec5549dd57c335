// Reflective table of TypedElementIntf: 1 type, 2 ownedType (contained).
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/TypedElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = TypedElementIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.TypedElement";

::Q5X::MetaPropertyDescription gType = makeProperty("type", kFoundation, kTypeTypeId, 0, 0, 1, L::kTypeId);
::Q5X::MetaPropertyDescription gOwnedType =
    makeProperty("ownedType", kFoundation, kTypeTypeId, kComposite, 0, 1, L::kOwnedTypeId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gType, &gOwnedType};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamedElementTypeId);

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "getSingleValued");
    switch (id) {
    case L::kTypeId: return Object(e->getType(d));
    case L::kOwnedTypeId: return Object(e->getOwnedType(d));
    }
    illegalProperty(kName, "getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "hasSingleValued");
    switch (id) {
    case L::kTypeId: return e->hasType(d);
    case L::kOwnedTypeId: return e->hasOwnedType(d);
    }
    illegalProperty(kName, "hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setSingleValued");
    switch (id) {
    case L::kTypeId: return e->setType(d, Type(value));
    case L::kOwnedTypeId: return e->setOwnedType(d, Type(value));
    }
    illegalProperty(kName, "setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setOnlySingleValued");
    switch (id) {
    case L::kTypeId: return e->setOnlyType(d, Type(value));
    case L::kOwnedTypeId: return e->setOnlyOwnedType(d, Type(value));
    }
    illegalProperty(kName, "setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeSingleValued");
    switch (id) {
    case L::kTypeId: return e->removeType(d);
    case L::kOwnedTypeId: return e->removeOwnedType(d);
    }
    illegalProperty(kName, "removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeOnlySingleValued");
    switch (id) {
    case L::kTypeId: return e->removeOnlyType(d);
    case L::kOwnedTypeId: return e->removeOnlyOwnedType(d);
    }
    illegalProperty(kName, "removeOnlySingleValued", id);
}

using Multi = NoOwnProperties<L, kName>;

} // namespace

::Q5X::IntrospectiveMethods TypedElementIntf::sIntrospectiveMethods = {
    &getSingleValued,        &hasSingleValued, &setSingleValued,        &setOnlySingleValued,
    &removeSingleValued,     &removeOnlySingleValued, &Multi::getMultiValued, &Multi::getOnlyMultiValued,
    gProperties,             &gSuperclass,     nullptr,                 &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
