#pragma once
// The abstract base of the data attributes: a property with a QID and a type.
// It stores one type, its Type (a value type), and answers the foundation's
// type operations through it.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent {
class VLDataAttribute;
class ImmutableVLDataAttribute;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class VLDataAttributeIntf : public ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf {
public:
    using Type = ::Veltrane::metamodel::foundation::Type;
    using ValueType = ::Veltrane::metamodel::foundation::ValueType;

    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kQIDId = 1;
    static constexpr unsigned kVLDataAttributeTypeId = 2;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The foundation's type, seen through Type: a type that is no value type
    // sets none (and so removes the stored one).
    bool hasType(::Q5X::Deviant d) const override;
    void removeType(::Q5X::Deviant d) override;
    void setType(::Q5X::Deviant d, Type const& type) override;
    Type getType(::Q5X::Deviant d) const override;
    void removeOnlyType(::Q5X::Deviant d) override;
    void setOnlyType(::Q5X::Deviant d, Type const& type) override;

    // QID is an attribute: has answers true, remove does nothing, the setter
    // writes only a changed text.
    virtual bool hasQID(::Q5X::Deviant d) const;
    virtual void removeQID(::Q5X::Deviant d);
    virtual void setQID(::Q5X::Deviant d, ::Q5X::String const& qid);
    virtual ::Q5X::String getQID(::Q5X::Deviant d) const;
    // Type is a one-way reference with its runtime record; has answers
    // whether the stored value type is valid.
    virtual bool hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d) const;
    virtual void removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d);
    virtual void setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d, ValueType const& type);
    virtual ValueType getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d) const;
    virtual void removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d);
    virtual void setOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(::Q5X::Deviant d, ValueType const& type);

    using ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf::getWriteDeviantI;
    virtual VLDataAttributeIntf const* getReadDeviantI(::Q5X::Deviant, VLDataAttributeIntf const*) const { return nullptr; }
    virtual VLDataAttributeIntf* getWriteDeviantI(::Q5X::Deviant, VLDataAttributeIntf const*) const { return nullptr; }

    // Handles on this object in d.
    VLDataAttribute This(::Q5X::Deviant d);
    ImmutableVLDataAttribute This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    VLDataAttributeIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    VLDataAttributeIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(VLDataAttributeIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/VLDataAttribute.h"
