/*
 * Default bodies for the ownership side of a model element: its comments, the views derived from
 * them, and its owner. Owned elements and containees are not stored; a call builds them afresh
 * from the comment list, and containees put the applied stereotypes first. The owner is no field
 * of its own either: the owner calls read and write the container in the state that readStateOf or
 * writeStateOf finds for the deviant. The non-const list getters name the opposite end of the
 * link, while the WithoutAssociation getters are const and leave it out.
 */
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

#include "../StateAccess.h"
#include "../views/Views.h"
#include "UnionParts.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Element.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using ::Q5X::SequenceOfClassObject;
using detail::readStateOf;
using detail::writeStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/ElementIntf";
}

ElementIntf const* ElementIntf::getReadDeviantI(Deviant, ElementIntf const*) const { return nullptr; }
ElementIntf* ElementIntf::getWriteDeviantI(Deviant, ElementIntf const*) const { return nullptr; }

Element ElementIntf::This(Deviant d) { return Element(this, d); }
// The const is cast away only to build the handle; the Immutable type carries the read-only
// promise from here on.
ImmutableElement ElementIntf::This(Deviant d) const { return ImmutableElement(const_cast<ElementIntf*>(this), d); }

SequenceOfComment ElementIntf::getOwnedComments(Deviant d)
{
    // The bare list is wrapped with the comment's opposite end: kOwnerId in this class's method
    // table, with this element as the owner.
    return ::Q5X::makeAssociationSequence<Comment>(::Q5X::makeDeviantSequence<Comment>(this, d, kOwnedCommentId),
                                                  kOwnerId, ::Q5X::Object(This(d)), &sIntrospectiveMethods);
}

SequenceOfComment ElementIntf::getOwnedCommentsWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Comment>(this, d, kOwnedCommentId);
}

// The owned elements are the comments; the containees are the applied
// stereotypes and the owned elements.
namespace {
using OwnedParts = detail::UnionParts<&ElementIntf::getOwnedComments>;
using OwnedPartsWithoutAssociation = detail::UnionParts<&ElementIntf::getOwnedCommentsWithoutAssociation>;
} // namespace

SequenceOfElement ElementIntf::getOwnedElements(Deviant d) { return OwnedParts::of<Element>(this, d); }

SequenceOfElement ElementIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    return OwnedPartsWithoutAssociation::of<Element>(this, d);
}

SequenceOfClassObject ElementIntf::getContaineeQ5Xs(Deviant d)
{
    // The stereotypes are a leading argument, so they are got before the comments and shown before
    // them: 2 stereotypes and 3 comments put the first comment at index 2.
    return OwnedParts::of<ClassObject>(this, d, getAppliedStereotypeInstances(d));
}

SequenceOfClassObject ElementIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return OwnedPartsWithoutAssociation::of<ClassObject>(this, d, getAppliedStereotypeInstancesWithoutAssociation(d));
}

// The owner is the container, when that is an element.
bool ElementIntf::hasOwner(Deviant d) const
{
    // The pointer is tested before the cast because an element may have no container. A container
    // that is no element fails the cast, so the answer is false there too.
    ClassObject const container = readStateOf(this, d, kSource, 60)->getContainerQ5X(d);
    return container.get() && container.get()->cast(ElementIntf::classInfo());
}

Element ElementIntf::getOwner(Deviant d) const { return Element(readStateOf(this, d, kSource, 66)->getContainerQ5X(d)); }

void ElementIntf::setOnlyOwner(Deviant d, Element const& owner)
{
    // Only this element's container is written; the new owner's lists are not touched here.
    writeStateOf(this, d, kSource, 70)->setContainerQ5X(d, ClassObject(owner));
}

void ElementIntf::removeOnlyOwner(Deviant d) { writeStateOf(this, d, kSource, 74)->removeContainerQ5X(d); }

// One end only, as the Only forms: containment views keep the other end.
void ElementIntf::setOwner(Deviant d, Element const& owner) { setOnlyOwner(d, owner); }
void ElementIntf::removeOwner(Deviant d) { removeOnlyOwner(d); }

} // namespace Veltrane::metamodel::foundation::NSInterface
