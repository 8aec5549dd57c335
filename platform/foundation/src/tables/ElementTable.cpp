// Reflective table of ElementIntf: 1 ownedComment, 2 owner, 3 ownedElement.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Element.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = ElementIntf;

::Q5X::MetaPropertyDescription gOwnedComment = containedList("ownedComment", kCommentTypeId, L::kOwnedCommentId);
::Q5X::MetaPropertyDescription gOwner = withOpposite(
    makeProperty("owner", kFoundation, kElementTypeId, 0, 0, 1, L::kOwnerId), kElementTypeId, L::kOwnedElementId);
::Q5X::MetaPropertyDescription gOwnedElement = withOpposite(
    makeProperty("ownedElement", kFoundation, kElementTypeId, kMany, 0, -1, L::kOwnedElementId), kElementTypeId,
    L::kOwnerId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedComment, &gOwner, &gOwnedElement};
::Q5X::MetaReference const gSuperclass = superclass(kRuntime, kRuntimeClassObjectTypeId);

// Describes the properties at the root of the foundation hierarchy, whose superclass is the
// runtime's class object. owner and ownedElement are declared as each other's opposite, one
// single-valued and the other a list, both on this same interface. ownedComment is a contained
// list and names no opposite here.
constexpr char kName[] = "Veltrane.metamodel.foundation.Element";
// Rows follow the order of gProperties, with row 0 left empty. In the list rows the plain getter
// precedes its WithoutAssociation twin.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    multiValued<L, L::kOwnedCommentId, &L::getOwnedComments, &L::getOwnedCommentsWithoutAssociation>(),
    singleValued<L, L::kOwnerId, &L::getOwner, &L::hasOwner, &L::setOwner, &L::removeOwner, &L::setOnlyOwner,
                 &L::removeOnlyOwner>(),
    multiValued<L, L::kOwnedElementId, &L::getOwnedElements, &L::getOwnedElementsWithoutAssociation>(),
};

} // namespace

::Q5X::IntrospectiveMethods ElementIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
