#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

#include "../StateAccess.h"
#include "../views/Views.h"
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
ImmutableElement ElementIntf::This(Deviant d) const { return ImmutableElement(const_cast<ElementIntf*>(this), d); }

SequenceOfComment ElementIntf::getOwnedComments(Deviant d)
{
    return ::Q5X::makeAssociationSequence<Comment>(::Q5X::makeDeviantSequence<Comment>(this, d, kOwnedCommentId),
                                                  kOwnerId, ::Q5X::Object(This(d)), &sIntrospectiveMethods);
}

SequenceOfComment ElementIntf::getOwnedCommentsWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Comment>(this, d, kOwnedCommentId);
}

SequenceOfElement ElementIntf::getOwnedElements(Deviant d)
{
    return detail::UnionBuilder<Element>(d, 1).add(getOwnedComments(d)).done();
}

SequenceOfElement ElementIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<Element>(d, 1).add(getOwnedCommentsWithoutAssociation(d)).done();
}

SequenceOfClassObject ElementIntf::getContaineeQ5Xs(Deviant d)
{
    detail::UnionBuilder<ClassObject> parts(d, 2);
    parts.add(getAppliedStereotypeInstances(d));
    parts.add(getOwnedComments(d));
    return parts.done();
}

SequenceOfClassObject ElementIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    detail::UnionBuilder<ClassObject> parts(d, 2);
    parts.add(getAppliedStereotypeInstancesWithoutAssociation(d));
    parts.add(getOwnedCommentsWithoutAssociation(d));
    return parts.done();
}

// The owner is the container, when that is an element.
bool ElementIntf::hasOwner(Deviant d) const
{
    ClassObject const container = readStateOf(this, d, kSource, 60)->getContainerQ5X(d);
    return container.get() && container.get()->cast(ElementIntf::classInfo());
}

Element ElementIntf::getOwner(Deviant d) const { return Element(readStateOf(this, d, kSource, 66)->getContainerQ5X(d)); }

void ElementIntf::setOnlyOwner(Deviant d, Element const& owner)
{
    writeStateOf(this, d, kSource, 70)->setContainerQ5X(d, ClassObject(owner));
}

void ElementIntf::removeOnlyOwner(Deviant d) { writeStateOf(this, d, kSource, 74)->removeContainerQ5X(d); }

// One end only, as the Only forms: containment views keep the other end.
void ElementIntf::setOwner(Deviant d, Element const& owner) { setOnlyOwner(d, owner); }
void ElementIntf::removeOwner(Deviant d) { removeOnlyOwner(d); }

} // namespace Veltrane::metamodel::foundation::NSInterface
