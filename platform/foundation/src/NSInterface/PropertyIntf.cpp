/*
 * Default bodies for a property: its static flag, its default value and its containees. The flag
 * is a plain value in the state for the deviant. The default value is contained, so its public set
 * and remove go through the DefaultValue helper, while the Only forms write the state alone.
 * Containees are a union built at call time, in which the single children appear as parts beside
 * the stereotypes and comments.
 */
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"

#include "../StateAccess.h"
#include "../views/Views.h"
#include "ContainedChild.h"
#include "ContainedProperty.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Property.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Boolean;
using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceOfClassObject;
using detail::readStateOf;
using detail::writeStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/PropertyIntf";
}

PropertyIntf const* PropertyIntf::getReadDeviantI(Deviant, PropertyIntf const*) const { return nullptr; }
PropertyIntf* PropertyIntf::getWriteDeviantI(Deviant, PropertyIntf const*) const { return nullptr; }

Property PropertyIntf::This(Deviant d) { return Property(this, d); }
ImmutableProperty PropertyIntf::This(Deviant d) const { return ImmutableProperty(const_cast<PropertyIntf*>(this), d); }

// The flag is present at any time, so this is true even when the flag is false, and removeIsStatic
// does not reset it.
bool PropertyIntf::hasIsStatic(Deviant) const { return true; }
void PropertyIntf::removeIsStatic(Deviant) {}
Boolean PropertyIntf::isStatic(Deviant d) const { return readStateOf(this, d, kSource, 33)->isStatic(d); }

void PropertyIntf::setIsStatic(Deviant d, Boolean const& value)
{
    // The plain truth values are compared; when they are equal no write state is asked for.
    if (readStateOf(this, d, kSource, 37)->isStatic(d).value() == value.value())
        return;
    writeStateOf(this, d, kSource, 39)->setIsStatic(d, value);
}

// The default value: contained, its owner is this property.

namespace {
using P = PropertyIntf;
using DefaultValue = detail::ContainedProperty<&P::getDefaultValue, &P::setOnlyDefaultValue, &P::removeDefaultValue,
                                               &P::removeOnlyDefaultValue>;
} // namespace

// The state answers this itself; the value is not fetched and tested, as hasType does for a type.
bool PropertyIntf::hasDefaultValue(Deviant d) const { return readStateOf(this, d, kSource, 44)->hasDefaultValue(d); }

ValueSpecification PropertyIntf::getDefaultValue(Deviant d) const
{
    return readStateOf(this, d, kSource, 48)->getDefaultValue(d);
}

void PropertyIntf::setOnlyDefaultValue(Deviant d, ValueSpecification const& value)
{
    // Writes this end alone and does not touch the owner of the value. Callers who want the
    // containment kept use setDefaultValue, whose helper is given this function.
    writeStateOf(this, d, kSource, 53)->setDefaultValue(d, value);
}

void PropertyIntf::removeOnlyDefaultValue(Deviant d) { writeStateOf(this, d, kSource, 56)->removeDefaultValue(d); }

void PropertyIntf::setDefaultValue(Deviant d, ValueSpecification const& value) { DefaultValue::set(this, d, value); }
void PropertyIntf::removeDefaultValue(Deviant d) { DefaultValue::remove(this, d); }

SequenceOfClassObject PropertyIntf::getContaineeQ5Xs(Deviant d)
{
    // Made once, since both child parts below need this property as their owner.
    Object const self(This(d));
    // The 4 is the number of parts added below; a new part needs a higher count, in the const
    // version as well.
    detail::UnionBuilder<ClassObject> parts(d, 4);
    parts.add(getAppliedStereotypeInstances(d));
    parts.add(getOwnedComments(d));
    // The owned type is declared by TypedElementIntf, so that class goes with its id. The base's
    // getContaineeQ5Xs is not called: its three parts are repeated here, and a part added there
    // has to be added here too.
    parts.add(detail::ownedChildWithOwner<Type, TypedElementIntf>(this, d, kOwnedTypeId, self));
    // The default value is this class's own, so PropertyIntf goes with its id. It comes last,
    // after the three parts a typed element has.
    parts.add(detail::ownedChildWithOwner<ValueSpecification, PropertyIntf>(this, d, kDefaultValueId, self));
    return parts.done();
}

SequenceOfClassObject PropertyIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    // Same parts in the same order as above, so positions agree between the two views; no owner
    // handle is needed because the children are added without one.
    detail::UnionBuilder<ClassObject> parts(d, 4);
    parts.add(getAppliedStereotypeInstancesWithoutAssociation(d));
    parts.add(getOwnedCommentsWithoutAssociation(d));
    parts.add(detail::ownedChild<Type, TypedElementIntf>(this, d, kOwnedTypeId));
    parts.add(detail::ownedChild<ValueSpecification, PropertyIntf>(this, d, kDefaultValueId));
    return parts.done();
}

} // namespace Veltrane::metamodel::foundation::NSInterface
