// Reflective table of the foundation PropertyIntf: 1 isStatic (attribute),
// 2 defaultValue (contained).
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Property.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = PropertyIntf;

::Q5X::MetaPropertyDescription gIsStatic =
    makeProperty("isStatic", kRuntime, kRuntimeBooleanTypeId, 0, 1, 1, L::kIsStaticId);
::Q5X::MetaPropertyDescription gDefaultValue =
    makeProperty("defaultValue", kFoundation, kValueSpecificationTypeId, kComposite, 0, 1, L::kDefaultValueId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gIsStatic, &gDefaultValue};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kTypedElementTypeId);

// A named array with static storage, because levelTable takes the name as a pointer template
// argument and a string literal cannot be one.
constexpr char kName[] = "Veltrane.metamodel.foundation.Property";
// The position in this array is the property id, so it must keep the order of gProperties: the
// empty entry stands at 0 beside the null pointer, isStatic at 1 and defaultValue at 2. The
// boolean passes four accessors, while the contained value also passes its setOnly and removeOnly
// pair.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    singleValued<L, L::kIsStaticId, &L::isStatic, &L::hasIsStatic, &L::setIsStatic, &L::removeIsStatic>(),
    singleValued<L, L::kDefaultValueId, &L::getDefaultValue, &L::hasDefaultValue, &L::setDefaultValue,
                 &L::removeDefaultValue, &L::setOnlyDefaultValue, &L::removeOnlyDefaultValue>(),
};

} // namespace

::Q5X::IntrospectiveMethods PropertyIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
