#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"

#include "../views/Views.h"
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
    return ::Q5X::makeAssociationSequence<Parameter>(::Q5X::makeDeviantSequence<Parameter>(this, d, kOwnedParameterId),
                                                    ElementIntf::kOwnerId, ::Q5X::Object(This(d)),
                                                    &ElementIntf::sIntrospectiveMethods);
}

SequenceOfParameter OperationIntf::getOwnedParametersWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Parameter>(this, d, kOwnedParameterId);
}

SequenceOfNamedElement OperationIntf::getOwnedMembers(Deviant d)
{
    return detail::UnionBuilder<NamedElement>(d, 1).add(getOwnedParameters(d)).done();
}

SequenceOfNamedElement OperationIntf::getOwnedMembersWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<NamedElement>(d, 1).add(getOwnedParametersWithoutAssociation(d)).done();
}

SequenceOfElement OperationIntf::getOwnedElements(Deviant d)
{
    detail::UnionBuilder<Element> parts(d, 4);
    parts.add(getOwnedComments(d));
    parts.add(getElementImports(d));
    parts.add(getNamespaceImports(d));
    parts.add(getOwnedParameters(d));
    return parts.done();
}

SequenceOfElement OperationIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    detail::UnionBuilder<Element> parts(d, 4);
    parts.add(getOwnedCommentsWithoutAssociation(d));
    parts.add(getElementImportsWithoutAssociation(d));
    parts.add(getNamespaceImportsWithoutAssociation(d));
    parts.add(getOwnedParametersWithoutAssociation(d));
    return parts.done();
}

SequenceOfClassObject OperationIntf::getContaineeQ5Xs(Deviant d)
{
    detail::UnionBuilder<ClassObject> parts(d, 5);
    parts.add(getAppliedStereotypeInstances(d));
    parts.add(getOwnedComments(d));
    parts.add(getElementImports(d));
    parts.add(getNamespaceImports(d));
    parts.add(getOwnedParameters(d));
    return parts.done();
}

SequenceOfClassObject OperationIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    detail::UnionBuilder<ClassObject> parts(d, 5);
    parts.add(getAppliedStereotypeInstancesWithoutAssociation(d));
    parts.add(getOwnedCommentsWithoutAssociation(d));
    parts.add(getElementImportsWithoutAssociation(d));
    parts.add(getNamespaceImportsWithoutAssociation(d));
    parts.add(getOwnedParametersWithoutAssociation(d));
    return parts.done();
}

} // namespace Veltrane::metamodel::foundation::NSInterface
