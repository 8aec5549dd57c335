// Reflective table of TypedElementIntf: 1 type, 2 ownedType (contained).
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/TypedElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = TypedElementIntf;

::Q5X::MetaPropertyDescription gType = makeProperty("type", kFoundation, kTypeTypeId, 0, 0, 1, L::kTypeId);
::Q5X::MetaPropertyDescription gOwnedType =
    makeProperty("ownedType", kFoundation, kTypeTypeId, kComposite, 0, 1, L::kOwnedTypeId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gType, &gOwnedType};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamedElementTypeId);

// Goes into levelTable as a template argument together with kOperations, so both need static
// storage and must be constant.
constexpr char kName[] = "Veltrane.metamodel.foundation.TypedElement";
// Rows are found by property id and must stay in step with gProperties. L::kTypeId is the id of
// the property at this level, whereas kTypeTypeId above is the id of the type both properties
// refer to; mixing them up would select a wrong row or a wrong type.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    singleValued<L, L::kTypeId, &L::getType, &L::hasType, &L::setType, &L::removeType, &L::setOnlyType,
                 &L::removeOnlyType>(),
    singleValued<L, L::kOwnedTypeId, &L::getOwnedType, &L::hasOwnedType, &L::setOwnedType, &L::removeOwnedType,
                 &L::setOnlyOwnedType, &L::removeOnlyOwnedType>(),
};

} // namespace

::Q5X::IntrospectiveMethods TypedElementIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
