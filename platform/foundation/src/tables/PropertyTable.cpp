// Reflective table of the foundation PropertyIntf: 1 isStatic (attribute),
// 2 defaultValue (contained).
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Property.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = PropertyIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.Property";

::Q5X::MetaPropertyDescription gIsStatic =
    makeProperty("isStatic", kRuntime, kRuntimeBooleanTypeId, 0, 1, 1, L::kIsStaticId);
::Q5X::MetaPropertyDescription gDefaultValue =
    makeProperty("defaultValue", kFoundation, kValueSpecificationTypeId, kComposite, 0, 1, L::kDefaultValueId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gIsStatic, &gDefaultValue};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kTypedElementTypeId);

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "getSingleValued");
    switch (id) {
    case L::kIsStaticId: return e->isStatic(d);
    case L::kDefaultValueId: return Object(e->getDefaultValue(d));
    }
    illegalProperty(kName, "getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "hasSingleValued");
    switch (id) {
    case L::kIsStaticId: return e->hasIsStatic(d);
    case L::kDefaultValueId: return e->hasDefaultValue(d);
    }
    illegalProperty(kName, "hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setSingleValued");
    switch (id) {
    case L::kIsStaticId: return e->setIsStatic(d, ::Q5X::Boolean(value));
    case L::kDefaultValueId: return e->setDefaultValue(d, ValueSpecification(value));
    }
    illegalProperty(kName, "setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setOnlySingleValued");
    if (id == L::kDefaultValueId)
        return e->setOnlyDefaultValue(d, ValueSpecification(value));
    illegalProperty(kName, "setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeSingleValued");
    switch (id) {
    case L::kIsStaticId: return e->removeIsStatic(d);
    case L::kDefaultValueId: return e->removeDefaultValue(d);
    }
    illegalProperty(kName, "removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeOnlySingleValued");
    if (id == L::kDefaultValueId)
        return e->removeOnlyDefaultValue(d);
    illegalProperty(kName, "removeOnlySingleValued", id);
}

using Multi = NoOwnProperties<L, kName>;

} // namespace

::Q5X::IntrospectiveMethods PropertyIntf::sIntrospectiveMethods = {
    &getSingleValued,        &hasSingleValued, &setSingleValued,        &setOnlySingleValued,
    &removeSingleValued,     &removeOnlySingleValued, &Multi::getMultiValued, &Multi::getOnlyMultiValued,
    gProperties,             &gSuperclass,     nullptr,                 &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
