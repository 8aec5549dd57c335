// Reflective table of the runtime's class objects (type id 13).
#include "RuntimeTables.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/ReflectiveTable.h"

namespace standin::meta {

namespace {

using L = Q5X::NSInterface::ClassObjectIntf;

constexpr char kName[] = "Q5X.ClassObject";
constexpr TableFailureSite kFailures{"q5x/kernel/ClassObjectReflection", 40, 45};
// Ids start at 1 because slot 0 stays empty in both the operations and the property pointers. A
// new property needs its id, record, operations and pointer at matching places.
constexpr unsigned kModel = 1, kRootModel = 2, kContainer = 3, kContainees = 4, kStereotypes = 5, kToolInfos = 6,
                   kExternalId = 7, kUri = 8;
constexpr Q5X::PackageTableGetter kQ5X = &Q5X::get_Q5X_PackageIntrospectiveMethods;
constexpr unsigned kMulti = Q5X::kPropertyMultiValued;

// The record for id k sits at index k - 1, so kUri, 8, is the last one at index 7. Container and
// containees name each other as opposites by id, and both entries must change together. The array
// is not const because staticCreateMetaClass writes each made property back into its record.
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

// The root of the class levels: every object is one, so only null is
// refused, and the object keeps its constness.
struct ClassObjectLevel {
    using Interface = L;
    // A template so that one function serves const and non-const objects alike. No conversion is
    // needed, and the pointer comes back unchanged.
    template <class O>
    static O* cast(O* object, char const* function)
    {
        if (!object)
            raiseIllegalObject(kFailures, kName, function);
        return object;
    }
    // This class has no superclass whose table could still know the id, so an unknown id ends here
    // with an exception.
    [[noreturn]] static void refuse(char const* function, unsigned id)
    {
        raiseIllegalProperty(kFailures, kName, function, id);
    }
};

// Indexed by property id, hence the empty first element and the fixed order. The root model is
// given only its get and has functions, and the multi-valued properties only their two getters,
// while the model and the container also have the setOnly and removeOnly forms.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    singleValued<L, kModel, &L::getModelQ5X, &L::hasModelQ5X, &L::setModelQ5X, &L::removeModelQ5X,
                 &L::setOnlyModelQ5X, &L::removeOnlyModelQ5X>(),
    singleValued<L, kRootModel, &L::getRootModel, &L::hasRootModel>(),
    singleValued<L, kContainer, &L::getContainerQ5X, &L::hasContainerQ5X, &L::setContainerQ5X,
                 &L::removeContainerQ5X, &L::setOnlyContainerQ5X, &L::removeOnlyContainerQ5X>(),
    multiValued<L, kContainees, &L::getContaineeQ5Xs, &L::getContaineeQ5XsWithoutAssociation>(),
    multiValued<L, kStereotypes, &L::getAppliedStereotypeInstances,
                &L::getAppliedStereotypeInstancesWithoutAssociation>(),
    multiValued<L, kToolInfos, &L::getExternalToolInfos, &L::getExternalToolInfosWithoutAssociation>(),
    singleValued<L, kExternalId, &L::getExternalId, &L::hasExternalId, &L::setExternalId, &L::removeExternalId>(),
    singleValued<L, kUri, &L::getUri, &L::hasUri, &L::setUri, &L::removeUri>(),
};

} // namespace

// Shifts the records by one so that an id can be used as the index directly: kModel, 1, leads to
// gRecords[0]. The loops that create and update metaclasses start at 1 and never read the null in
// front.
Q5X::MetaPropertyDescription* classObjectProperties[kClassObjectPropertyCount + 1] = {
    nullptr, &gRecords[0], &gRecords[1], &gRecords[2], &gRecords[3],
    &gRecords[4], &gRecords[5], &gRecords[6], &gRecords[7],
};

} // namespace standin::meta

namespace Q5X::NSInterface {

// No superclass; the metaclass word is filled at start-up.
IntrospectiveMethods ClassObjectIntf::sIntrospectiveMethods =
    ::standin::ReflectiveTable<::standin::meta::ClassObjectLevel, ::standin::meta::kOperations>::table(
        ::standin::meta::classObjectProperties, nullptr, &sPackageIntrospectiveMethods);

} // namespace Q5X::NSInterface
