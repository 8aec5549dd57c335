/*
 * Adds a static flag and a contained default value to a typed element, both reached with a deviant
 * as first argument. Handles such as Property may still be incomplete while the class body is
 * read, which C++ allows for declared return types. Their headers include this one, so the
 * includes that complete them have to stay below the class.
 */
#pragma once
// Properties: isStatic (an attribute) and the contained default value.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/TypedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class PropertyIntf : public TypedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    // Numbering starts again at 1 in each interface (kOwnedCommentId and kNameId are also 1), so
    // an id identifies a feature only together with the interface that declares it.
    static constexpr unsigned kIsStaticId = 1;
    static constexpr unsigned kDefaultValueId = 2;

    // The typed element's union plus the default value.
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    virtual bool hasIsStatic(::Q5X::Deviant d) const;
    virtual void removeIsStatic(::Q5X::Deviant d);
    virtual void setIsStatic(::Q5X::Deviant d, ::Q5X::Boolean const& value);
    virtual ::Q5X::Boolean isStatic(::Q5X::Deviant d) const;
    virtual bool hasDefaultValue(::Q5X::Deviant d) const;
    virtual void removeDefaultValue(::Q5X::Deviant d);
    virtual void setDefaultValue(::Q5X::Deviant d, ValueSpecification const& value);
    virtual ValueSpecification getDefaultValue(::Q5X::Deviant d) const;
    virtual void removeOnlyDefaultValue(::Q5X::Deviant d);
    virtual void setOnlyDefaultValue(::Q5X::Deviant d, ValueSpecification const& value);

    using TypedElementIntf::getReadDeviantI;
    using TypedElementIntf::getWriteDeviantI;
    // The unnamed pointer picks the overload for this level by its static type. Declaring the name
    // here would hide the inherited overloads, which is why the using-declarations above bring
    // them back.
    virtual PropertyIntf const* getReadDeviantI(::Q5X::Deviant d, PropertyIntf const*) const;
    virtual PropertyIntf* getWriteDeviantI(::Q5X::Deviant d, PropertyIntf const*) const;

    Property This(::Q5X::Deviant d);
    ImmutableProperty This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(PropertyIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Property.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
