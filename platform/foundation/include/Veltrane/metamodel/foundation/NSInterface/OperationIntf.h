#pragma once
// Operations: namespaces that own their parameters.
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class OperationIntf : public NamespaceIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kOwnedParameterId = 1;

    // Unions over the parameters, the imports and the comments (and the
    // stereotypes for the containees).
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;
    SequenceOfElement getOwnedElements(::Q5X::Deviant d) override;
    SequenceOfElement getOwnedElementsWithoutAssociation(::Q5X::Deviant d) const override;
    SequenceOfNamedElement getOwnedMembers(::Q5X::Deviant d) override;
    SequenceOfNamedElement getOwnedMembersWithoutAssociation(::Q5X::Deviant d) const override;

    virtual SequenceOfParameter getOwnedParameters(::Q5X::Deviant d);
    virtual SequenceOfParameter getOwnedParametersWithoutAssociation(::Q5X::Deviant d) const;

    using NamespaceIntf::getReadDeviantI;
    using NamespaceIntf::getWriteDeviantI;
    virtual OperationIntf const* getReadDeviantI(::Q5X::Deviant d, OperationIntf const*) const;
    virtual OperationIntf* getWriteDeviantI(::Q5X::Deviant d, OperationIntf const*) const;

    Operation This(::Q5X::Deviant d);
    ImmutableOperation This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(OperationIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Operation.h"
