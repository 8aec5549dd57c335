/*
 * Default bodies for the two ways an element can have a type: a reference to a type, and an owned
 * type that it contains. The reference is kept twice, as a record made through the deviant and as
 * a value in the state, and the setters and removers here update both. The owned type goes through
 * the OwnedType helper, with the Only forms writing the state alone. Containees list the owned
 * type but not the referenced one.
 */
#include "Veltrane/metamodel/foundation/NSInterface/TypedElementIntf.h"

#include "../StateAccess.h"
#include "../views/Views.h"
#include "ContainedChild.h"
#include "ContainedProperty.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/TypedElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using ::Q5X::SequenceOfClassObject;
using detail::readStateOf;
using detail::sameObject;
using detail::writeStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/TypedElementIntf";
}

TypedElementIntf const* TypedElementIntf::getReadDeviantI(Deviant, TypedElementIntf const*) const { return nullptr; }
TypedElementIntf* TypedElementIntf::getWriteDeviantI(Deviant, TypedElementIntf const*) const { return nullptr; }

TypedElement TypedElementIntf::This(Deviant d) { return TypedElement(this, d); }
ImmutableTypedElement TypedElementIntf::This(Deviant d) const
{
    return ImmutableTypedElement(const_cast<TypedElementIntf*>(this), d);
}

// The type: a one-way reference with its runtime record.

Type TypedElementIntf::getType(Deviant d) const { return readStateOf(this, d, kSource, 33)->getType(d); }
// No separate flag is kept: having a type means that the stored handle is valid.
bool TypedElementIntf::hasType(Deviant d) const { return readStateOf(this, d, kSource, 34)->getType(d).isValid(); }

void TypedElementIntf::setType(Deviant d, Type const& type)
{
    // An invalid handle means no type, so setType(d, Type()) is the same as removeType(d). From
    // here setOnlyType gets valid types only, which matters because it asks the type for its
    // deviant.
    if (!type.isValid()) {
        removeType(d);
        return;
    }
    setOnlyType(d, type);
}

void TypedElementIntf::setOnlyType(Deviant d, Type const& type)
{
    // Setting the type that is already there must end here; otherwise the reference would be
    // recorded a second time.
    if (sameObject(readStateOf(this, d, kSource, 47)->getType(d), type))
        return;
    // The record is made under the type's deviant, this method table and kTypeId. Removal has to
    // use the same table and id to find it again.
    d.setOrAddReferred(type.getDeviant(), &sIntrospectiveMethods, kTypeId);
    writeStateOf(this, d, kSource, 50)->setType(d, type);
}

void TypedElementIntf::removeOnlyType(Deviant d)
{
    // The old type is read before the state is cleared, because its deviant is needed to take the
    // record back.
    Type const old = readStateOf(this, d, kSource, 55)->getType(d);
    d.removeReferred(old.getDeviant(), &sIntrospectiveMethods, kTypeId);
    // An empty handle stands for no type, which is what hasType tests.
    writeStateOf(this, d, kSource, 57)->setType(d, Type());
}

// The reference is one-way, so there is no other end to clear and both remove forms are the same.
void TypedElementIntf::removeType(Deviant d) { removeOnlyType(d); }

// The owned type: contained, its owner is this element.

namespace {
using OwnedType = detail::ContainedProperty<&TypedElementIntf::getOwnedType, &TypedElementIntf::setOnlyOwnedType,
                                            &TypedElementIntf::removeOwnedType, &TypedElementIntf::removeOnlyOwnedType>;
} // namespace

bool TypedElementIntf::hasOwnedType(Deviant d) const { return readStateOf(this, d, kSource, 64)->hasOwnedType(d); }
Type TypedElementIntf::getOwnedType(Deviant d) const { return readStateOf(this, d, kSource, 65)->getOwnedType(d); }

void TypedElementIntf::setOnlyOwnedType(Deviant d, Type const& type)
{
    // Writes the state of this element only; the owner of the type is not set here. setOwnedType
    // is the entry that goes through the helper.
    writeStateOf(this, d, kSource, 69)->setOwnedType(d, type);
}

void TypedElementIntf::removeOnlyOwnedType(Deviant d) { writeStateOf(this, d, kSource, 72)->removeOwnedType(d); }

void TypedElementIntf::setOwnedType(Deviant d, Type const& type) { OwnedType::set(this, d, type); }
void TypedElementIntf::removeOwnedType(Deviant d) { OwnedType::remove(this, d); }

SequenceOfClassObject TypedElementIntf::getContaineeQ5Xs(Deviant d)
{
    // The 3 is the number of parts added below and must follow any change to them.
    detail::UnionBuilder<ClassObject> parts(d, 3);
    parts.add(getAppliedStereotypeInstances(d));
    parts.add(getOwnedComments(d));
    // The child view is given this element as owner. A type that is only referenced through
    // setType is left out, since it is not contained.
    parts.add(detail::ownedChildWithOwner<Type, TypedElementIntf>(this, d, kOwnedTypeId, ::Q5X::Object(This(d))));
    return parts.done();
}

SequenceOfClassObject TypedElementIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    detail::UnionBuilder<ClassObject> parts(d, 3);
    parts.add(getAppliedStereotypeInstancesWithoutAssociation(d));
    parts.add(getOwnedCommentsWithoutAssociation(d));
    // Keeps the place it has in the view above, but is added without an owner.
    parts.add(detail::ownedChild<Type, TypedElementIntf>(this, d, kOwnedTypeId));
    return parts.done();
}

} // namespace Veltrane::metamodel::foundation::NSInterface
