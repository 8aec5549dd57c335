// Reflective table of the foundation OperationIntf: 1 ownedParameter.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Operation.h"
#include "Veltrane/metamodel/foundation/Parameter.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = OperationIntf;

::Q5X::MetaPropertyDescription gOwnedParameter =
    containedList("ownedParameter", kParameterTypeId, L::kOwnedParameterId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedParameter};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamespaceTypeId);

// Describes the contained parameter list that Operation adds to Namespace and binds its two
// getters. Since the superclass is Namespace, an operation also has the import and member lists of
// that level, and the name from NamedElement above it.
constexpr char kName[] = "Veltrane.metamodel.foundation.Operation";
constexpr PropertyOperations<L> kOperations[] = {
    {},
    multiValued<L, L::kOwnedParameterId, &L::getOwnedParameters, &L::getOwnedParametersWithoutAssociation>(),
};

} // namespace

::Q5X::IntrospectiveMethods OperationIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
