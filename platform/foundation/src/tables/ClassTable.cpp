// Reflective table of the foundation ClassIntf: 1 ownedOperation.
#include "Q5X/NSInterface/ClassIntf.h"
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Class.h"
#include "Veltrane/metamodel/foundation/Operation.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = ClassIntf;

::Q5X::MetaPropertyDescription gOwnedOperation =
    containedList("ownedOperation", kOperationTypeId, L::kOwnedOperationId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedOperation};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kTypeTypeId);

// Describes the one property a foundation Class adds to its superclass Type, and binds it to the
// getters that read it. Slot 1 of gProperties and row 1 of kOperations belong together; slot 0 is
// empty in both. levelTable joins them with the name and the superclass.
constexpr char kName[] = "Veltrane.metamodel.foundation.Class";
constexpr PropertyOperations<L> kOperations[] = {
    {},
    multiValued<L, L::kOwnedOperationId, &L::getOwnedOperations, &L::getOwnedOperationsWithoutAssociation>(),
};

} // namespace

::Q5X::IntrospectiveMethods ClassIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
