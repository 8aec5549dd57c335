/*
 * Default bodies for an operation, whose parameters are the one list it adds itself. Members,
 * owned elements and containees are unions built at call time from the parameters and, for the
 * last two, from the comments and imports too. Two part lists drive this, one of the getters that
 * keep the opposite end and one of the const getters that leave it out. A new kind of owned part
 * has to go into both lists at the same place, or the two views would differ.
 */
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"

#include "../views/Views.h"
#include "UnionParts.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/Operation.h"
#include "Veltrane/metamodel/foundation/Parameter.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using ::Q5X::SequenceOfClassObject;

OperationIntf const* OperationIntf::getReadDeviantI(Deviant, OperationIntf const*) const { return nullptr; }
OperationIntf* OperationIntf::getWriteDeviantI(Deviant, OperationIntf const*) const { return nullptr; }

Operation OperationIntf::This(Deviant d) { return Operation(this, d); }
ImmutableOperation OperationIntf::This(Deviant d) const { return ImmutableOperation(const_cast<OperationIntf*>(this), d); }

SequenceOfParameter OperationIntf::getOwnedParameters(Deviant d)
{
    // The owner end is declared by ElementIntf, so both the id and the method table are taken from
    // there; an id counts only within its own table.
    return ::Q5X::makeAssociationSequence<Parameter>(::Q5X::makeDeviantSequence<Parameter>(this, d, kOwnedParameterId),
                                                    ElementIntf::kOwnerId, ::Q5X::Object(This(d)),
                                                    &ElementIntf::sIntrospectiveMethods);
}

SequenceOfParameter OperationIntf::getOwnedParametersWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Parameter>(this, d, kOwnedParameterId);
}

// The owned members are the parameters; the owned elements are the
// comments, the imports and the parameters; the containees are the applied
// stereotypes and the owned elements.
namespace {
using O = OperationIntf;
using OwnedParts =
    detail::UnionParts<&O::getOwnedComments, &O::getElementImports, &O::getNamespaceImports, &O::getOwnedParameters>;
using OwnedPartsWithoutAssociation =
    detail::UnionParts<&O::getOwnedCommentsWithoutAssociation, &O::getElementImportsWithoutAssociation,
                       &O::getNamespaceImportsWithoutAssociation, &O::getOwnedParametersWithoutAssociation>;
} // namespace

SequenceOfNamedElement OperationIntf::getOwnedMembers(Deviant d)
{
    // Comments and imports are owned but are no members, so the parameters are the only part here,
    // shown as named elements.
    return detail::UnionParts<&O::getOwnedParameters>::of<NamedElement>(this, d);
}

SequenceOfNamedElement OperationIntf::getOwnedMembersWithoutAssociation(Deviant d) const
{
    // The pointer is const here, so only const getters can serve as parts; that is why the
    // WithoutAssociation forms have a list of their own.
    return detail::UnionParts<&O::getOwnedParametersWithoutAssociation>::of<NamedElement>(this, d);
}

// The parts follow the order of the list: with 1 comment, 2 element imports, no namespace import
// and 3 parameters, the first parameter is at index 3.
SequenceOfElement OperationIntf::getOwnedElements(Deviant d) { return OwnedParts::of<Element>(this, d); }

SequenceOfElement OperationIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    return OwnedPartsWithoutAssociation::of<Element>(this, d);
}

SequenceOfClassObject OperationIntf::getContaineeQ5Xs(Deviant d)
{
    // One leading part and four getters make a union of five parts, with the stereotypes got
    // first.
    return OwnedParts::of<ClassObject>(this, d, getAppliedStereotypeInstances(d));
}

SequenceOfClassObject OperationIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return OwnedPartsWithoutAssociation::of<ClassObject>(this, d, getAppliedStereotypeInstancesWithoutAssociation(d));
}

} // namespace Veltrane::metamodel::foundation::NSInterface
