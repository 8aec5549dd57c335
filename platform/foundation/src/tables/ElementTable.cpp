// Reflective table of ElementIntf: 1 ownedComment, 2 owner, 3 ownedElement.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Element.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = ElementIntf;

constexpr char const* kName = "Veltrane.metamodel.foundation.Element";

::Q5X::MetaPropertyDescription gOwnedComment =
    makeProperty("ownedComment", kFoundation, kCommentTypeId, kMany | kComposite, 0, -1, L::kOwnedCommentId);
::Q5X::MetaPropertyDescription gOwner = withOpposite(
    makeProperty("owner", kFoundation, kElementTypeId, 0, 0, 1, L::kOwnerId), kElementTypeId, L::kOwnedElementId);
::Q5X::MetaPropertyDescription gOwnedElement = withOpposite(
    makeProperty("ownedElement", kFoundation, kElementTypeId, kMany, 0, -1, L::kOwnedElementId), kElementTypeId,
    L::kOwnerId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedComment, &gOwner, &gOwnedElement};
::Q5X::MetaReference const gSuperclass = superclass(kRuntime, kRuntimeClassObjectTypeId);

Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "getSingleValued");
    if (id == L::kOwnerId)
        return Object(e->getOwner(d));
    illegalProperty(kName, "getSingleValued", id);
}

bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
{
    L const* e = levelOf<L>(object, kName, "hasSingleValued");
    if (id == L::kOwnerId)
        return e->hasOwner(d);
    illegalProperty(kName, "hasSingleValued", id);
}

void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setSingleValued");
    if (id == L::kOwnerId)
        return e->setOwner(d, Element(value));
    illegalProperty(kName, "setSingleValued", id);
}

void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
{
    L* e = levelOf<L>(object, kName, "setOnlySingleValued");
    if (id == L::kOwnerId)
        return e->setOnlyOwner(d, Element(value));
    illegalProperty(kName, "setOnlySingleValued", id);
}

void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeSingleValued");
    if (id == L::kOwnerId)
        return e->removeOwner(d);
    illegalProperty(kName, "removeSingleValued", id);
}

void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
{
    L* e = levelOf<L>(object, kName, "removeOnlySingleValued");
    if (id == L::kOwnerId)
        return e->removeOnlyOwner(d);
    illegalProperty(kName, "removeOnlySingleValued", id);
}

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    switch (id) {
    case L::kOwnedCommentId: return e->getOwnedComments(d);
    case L::kOwnedElementId: return e->getOwnedElements(d);
    }
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    switch (id) {
    case L::kOwnedCommentId: return e->getOwnedCommentsWithoutAssociation(d);
    case L::kOwnedElementId: return e->getOwnedElementsWithoutAssociation(d);
    }
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods ElementIntf::sIntrospectiveMethods = {
    &getSingleValued, &hasSingleValued, &setSingleValued, &setOnlySingleValued,    &removeSingleValued,
    &removeOnlySingleValued, &getMultiValued, &getOnlyMultiValued, gProperties, &gSuperclass,
    nullptr, &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
