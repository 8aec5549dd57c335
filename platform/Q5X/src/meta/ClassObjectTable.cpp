// Reflective table of the runtime's class objects (type id 13).
#include <string>

#include "RuntimeTables.h"
#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"

namespace standin::meta {

namespace {

using Q5X::Deviant;
using Q5X::Object;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;

constexpr char const* kSource = "q5x/kernel/ClassObjectReflection";
constexpr unsigned kModel = 1, kRootModel = 2, kContainer = 3, kContainees = 4, kStereotypes = 5, kToolInfos = 6,
                   kExternalId = 7, kUri = 8;
constexpr Q5X::PackageTableGetter kQ5X = &Q5X::get_Q5X_PackageIntrospectiveMethods;
constexpr unsigned kMulti = Q5X::kPropertyMultiValued;

Q5X::MetaPropertyDescription gRecords[kClassObjectPropertyCount] = {
    makeRecord("modelQ5X", nullptr, 0, 0, 0, 1, kModel),
    makeRecord("rootModel", nullptr, 0, 0, 0, 1, kRootModel),
    withOpposite(makeRecord("containerQ5X", kQ5X, kClassObjectTypeId, 0, 0, 1, kContainer),
                 {kQ5X, kClassObjectTypeId, kContainees, {}}),
    withOpposite(makeRecord("containeeQ5Xs", kQ5X, kClassObjectTypeId, kMulti, 0, -1, kContainees),
                 {kQ5X, kClassObjectTypeId, kContainer, {}}),
    makeRecord("appliedStereotypeInstances", nullptr, 0, kMulti, 0, -1, kStereotypes),
    makeRecord("externalToolInfos", nullptr, 0, kMulti, 0, -1, kToolInfos),
    makeRecord("externalId", kQ5X, kStringTypeId, 0, 0, 1, kExternalId),
    makeRecord("uri", kQ5X, kStringTypeId, 0, 0, 1, kUri),
};

[[noreturn]] void illegalObject(char const* function)
{
    Q5X::raiseTextAt(kSource, 40, std::string("Q5X.ClassObject::") + function + " on illegal object");
}

[[noreturn]] void illegalProperty(char const* function, unsigned id)
{
    Q5X::raiseTextAt(kSource, 45, std::string("Q5X.ClassObject::") + function + " on illegal property with id " +
                                      std::to_string(static_cast<int>(id)));
}

template <class O>
O* checked(O* object, char const* function)
{
    if (!object)
        illegalObject(function);
    return object;
}

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    auto const* o = checked(object, "getSingleValued");
    switch (id) {
    case kModel: return Object(o->getModelQ5X(d));
    case kRootModel: return Object(o->getRootModel(d));
    case kContainer: return Object(o->getContainerQ5X(d));
    case kExternalId: return o->getExternalId(d);
    case kUri: return o->getUri(d);
    }
    illegalProperty("getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    auto const* o = checked(object, "hasSingleValued");
    switch (id) {
    case kModel: return o->hasModelQ5X(d);
    case kRootModel: return o->hasRootModel(d);
    case kContainer: return o->hasContainerQ5X(d);
    case kExternalId: return o->hasExternalId(d);
    case kUri: return o->hasUri(d);
    }
    illegalProperty("hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    auto* o = checked(object, "setSingleValued");
    switch (id) {
    case kModel: return o->setModelQ5X(d, Q5X::Model(value));
    case kContainer: return o->setContainerQ5X(d, Q5X::ClassObject(value));
    case kExternalId: return o->setExternalId(d, Q5X::String(value));
    case kUri: return o->setUri(d, Q5X::String(value));
    }
    illegalProperty("setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    auto* o = checked(object, "setOnlySingleValued");
    switch (id) {
    case kModel: return o->setOnlyModelQ5X(d, Q5X::Model(value));
    case kContainer: return o->setOnlyContainerQ5X(d, Q5X::ClassObject(value));
    }
    illegalProperty("setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    auto* o = checked(object, "removeSingleValued");
    switch (id) {
    case kModel: return o->removeModelQ5X(d);
    case kContainer: return o->removeContainerQ5X(d);
    case kExternalId: return o->removeExternalId(d);
    case kUri: return o->removeUri(d);
    }
    illegalProperty("removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    auto* o = checked(object, "removeOnlySingleValued");
    switch (id) {
    case kModel: return o->removeOnlyModelQ5X(d);
    case kContainer: return o->removeOnlyContainerQ5X(d);
    }
    illegalProperty("removeOnlySingleValued", id);
}

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    auto* o = checked(object, "getMultiValued");
    switch (id) {
    case kContainees: return o->getContaineeQ5Xs(d);
    case kStereotypes: return o->getAppliedStereotypeInstances(d);
    case kToolInfos: return o->getExternalToolInfos(d);
    }
    illegalProperty("getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    auto* o = checked(object, "getOnlyMultiValued");
    switch (id) {
    case kContainees: return o->getContaineeQ5XsWithoutAssociation(d);
    case kStereotypes: return o->getAppliedStereotypeInstancesWithoutAssociation(d);
    case kToolInfos: return o->getExternalToolInfosWithoutAssociation(d);
    }
    illegalProperty("getOnlyMultiValued", id);
}

} // namespace

Q5X::MetaPropertyDescription* classObjectProperties[kClassObjectPropertyCount + 1] = {
    nullptr, &gRecords[0], &gRecords[1], &gRecords[2], &gRecords[3],
    &gRecords[4], &gRecords[5], &gRecords[6], &gRecords[7],
};

} // namespace standin::meta

namespace Q5X::NSInterface {

IntrospectiveMethods ClassObjectIntf::sIntrospectiveMethods = {
    &standin::meta::getSingleValued,
    &standin::meta::hasSingleValued,
    &standin::meta::setSingleValued,
    &standin::meta::setOnlySingleValued,
    &standin::meta::removeSingleValued,
    &standin::meta::removeOnlySingleValued,
    &standin::meta::getMultiValued,
    &standin::meta::getOnlyMultiValued,
    standin::meta::classObjectProperties,
    nullptr,
    nullptr, // metaclass: made at start-up
    &sPackageIntrospectiveMethods,
};

} // namespace Q5X::NSInterface
