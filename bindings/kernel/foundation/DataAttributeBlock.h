#pragma once
// The stored fields that every data attribute keeps after its own (Parameter,
// DataPort, DataStore, InterRateData): the QID and the Type of the data
// attribute level, the foundation Property's isStatic and default value, the
// TypedElement's owned type, then the NamedElement and Element levels; and
// their steps of a copy, in that order.
//
// DataAttributeBlock<Base, kFirstBit> derives from Base, the class's
// interface or its own fields over it; Base declares the data attribute's
// accessors (setQID, getQID and the long-named Type pair) as virtual. The
// default value and the owned type take the has-bits kFirstBit and the one
// after it; the container's bit follows (kContainerBit).
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateFlags.h"

namespace Q5X {

template <class Base, unsigned kFirstBit>
class DataAttributeFields : public WithStateFlags<Base> {
public:
    using ValueType = ::Veltrane::metamodel::foundation::ValueType;
    using ValueTypeIntf = ::Veltrane::metamodel::foundation::NSInterface::ValueTypeIntf;
    using Type = ::Veltrane::metamodel::foundation::Type;
    using TypeIntf = ::Veltrane::metamodel::foundation::NSInterface::TypeIntf;
    using ValueSpecification = ::Veltrane::metamodel::foundation::ValueSpecification;
    using ValueSpecificationIntf = ::Veltrane::metamodel::foundation::NSInterface::ValueSpecificationIntf;

    static constexpr unsigned kDefaultValueBit = kFirstBit;
    static constexpr unsigned kOwnedTypeBit = kFirstBit + 1;
    static constexpr unsigned kContainerBit = kFirstBit + 2;

    void setQID(Deviant, String const& qid) override { fQID = qid; }
    String getQID(Deviant) const override { return fQID; }
    // The handle's deviant is not kept; a read pairs the pointer with its own.
    void setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant, ValueType const& type) override
    {
        fType.set(type.get());
    }
    ValueType getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d) const override
    {
        return ValueType(fType.get(), d);
    }

    void setIsStatic(Deviant, Boolean const& value) override { fIsStatic = value; }
    Boolean isStatic(Deviant) const override { return fIsStatic; }

    bool hasDefaultValue(Deviant) const override { return this->flag(kDefaultValueBit); }
    void removeDefaultValue(Deviant) override { this->removeOptional(fDefaultValue, kDefaultValueBit); }
    void setDefaultValue(Deviant, ValueSpecification const& value) override
    {
        this->storeOptional(fDefaultValue, kDefaultValueBit, value);
    }
    ValueSpecification getDefaultValue(Deviant d) const override { return ValueSpecification(fDefaultValue.get(), d); }

    bool hasOwnedType(Deviant) const override { return this->flag(kOwnedTypeBit); }
    void removeOwnedType(Deviant) override { this->removeOptional(fOwnedType, kOwnedTypeBit); }
    void setOwnedType(Deviant, Type const& type) override { this->storeOptional(fOwnedType, kOwnedTypeBit, type); }
    Type getOwnedType(Deviant d) const override { return Type(fOwnedType.get(), d); }

    // Public for the copy's steps, which name them.
    String fQID;
    CountedRef<ValueTypeIntf> fType;
    Boolean fIsStatic;
    CountedRef<ValueSpecificationIntf> fDefaultValue;
    CountedRef<TypeIntf> fOwnedType;
};

template <class Base, unsigned kFirstBit>
using DataAttributeBlock = ElementLevel<NamedElementLevel<DataAttributeFields<Base, kFirstBit>>>;

// The block's steps of a copy (after the class's own): QID, Type, isStatic,
// default value, owned type, then the NamedElement and Element levels'.
// I is the data attribute level's interface.
template <class I, class S, class Intf>
void copyDataAttributeSteps(CopySides<S, Intf> const& c)
{
    copyValue<&I::getQID, &I::setQID, &S::fQID>(c);
    copyReference<&I::getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
                  &I::setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type, &S::fType>(c);
    copyValue<&I::isStatic, &I::setIsStatic, &S::fIsStatic>(c);
    copyOptionalReference<&I::hasDefaultValue, &I::getDefaultValue, &I::setDefaultValue, &I::removeDefaultValue,
                          &S::fDefaultValue, S::kDefaultValueBit>(c);
    copyOptionalReference<&I::hasOwnedType, &I::getOwnedType, &I::setOwnedType, &I::removeOwnedType, &S::fOwnedType,
                          S::kOwnedTypeBit>(c);
    copyNamedElementSteps(c);
    copyElementSteps(c);
}

} // namespace Q5X
