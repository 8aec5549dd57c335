// Reflective table of NamespaceIntf: 1 elementImport, 2 namespaceImport,
// 3 ownedMember. Nothing single-valued.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = NamespaceIntf;

::Q5X::MetaPropertyDescription gElementImport =
    containedList("elementImport", kElementImportTypeId, L::kElementImportId);
::Q5X::MetaPropertyDescription gNamespaceImport =
    containedList("namespaceImport", kNamespaceImportTypeId, L::kNamespaceImportId);
::Q5X::MetaPropertyDescription gOwnedMember =
    makeProperty("ownedMember", kFoundation, kNamedElementTypeId, kMany, 0, -1, L::kOwnedMemberId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gElementImport, &gNamespaceImport, &gOwnedMember};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamedElementTypeId);

// Describes and binds the three lists that Namespace adds to NamedElement. Element and namespace
// imports are described as contained lists, while ownedMember is built with makeProperty and typed
// as NamedElement. None of the three names an opposite here.
constexpr char kName[] = "Veltrane.metamodel.foundation.Namespace";
// Row 0 is empty, so rows 1 to 3 line up with the slots of gProperties. A new property needs a
// description, a slot and a row, all at the same index.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    multiValued<L, L::kElementImportId, &L::getElementImports, &L::getElementImportsWithoutAssociation>(),
    multiValued<L, L::kNamespaceImportId, &L::getNamespaceImports, &L::getNamespaceImportsWithoutAssociation>(),
    multiValued<L, L::kOwnedMemberId, &L::getOwnedMembers, &L::getOwnedMembersWithoutAssociation>(),
};

} // namespace

::Q5X::IntrospectiveMethods NamespaceIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
