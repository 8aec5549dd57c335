#pragma once
// Typed elements: the type they refer to and the type they own.
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class TypedElementIntf : public NamedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kTypeId = 1;
    static constexpr unsigned kOwnedTypeId = 2;

    // The comments' union plus the owned type.
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    virtual bool hasType(::Q5X::Deviant d) const;
    virtual void removeType(::Q5X::Deviant d);
    virtual void setType(::Q5X::Deviant d, Type const& type);
    virtual Type getType(::Q5X::Deviant d) const;
    virtual void removeOnlyType(::Q5X::Deviant d);
    virtual void setOnlyType(::Q5X::Deviant d, Type const& type);
    // The owned type is contained: the full forms keep the child's owner,
    // the Only forms change this end alone.
    virtual bool hasOwnedType(::Q5X::Deviant d) const;
    virtual void removeOwnedType(::Q5X::Deviant d);
    virtual void setOwnedType(::Q5X::Deviant d, Type const& type);
    virtual Type getOwnedType(::Q5X::Deviant d) const;
    virtual void removeOnlyOwnedType(::Q5X::Deviant d);
    virtual void setOnlyOwnedType(::Q5X::Deviant d, Type const& type);

    using NamedElementIntf::getReadDeviantI;
    using NamedElementIntf::getWriteDeviantI;
    virtual TypedElementIntf const* getReadDeviantI(::Q5X::Deviant d, TypedElementIntf const*) const;
    virtual TypedElementIntf* getWriteDeviantI(::Q5X::Deviant d, TypedElementIntf const*) const;

    TypedElement This(::Q5X::Deviant d);
    ImmutableTypedElement This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(TypedElementIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/TypedElement.h"
