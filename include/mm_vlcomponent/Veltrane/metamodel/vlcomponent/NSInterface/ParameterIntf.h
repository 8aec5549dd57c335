#pragma once
// A parameter or parameter argument: a data attribute without properties of
// its own.
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"

namespace Veltrane::metamodel::vlcomponent {
class Parameter;
class ImmutableParameter;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ParameterIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual ParameterIntf const* getReadDeviantI(::Q5X::Deviant, ParameterIntf const*) const { return nullptr; }
    virtual ParameterIntf* getWriteDeviantI(::Q5X::Deviant, ParameterIntf const*) const { return nullptr; }

    // Handles on this object in d.
    Parameter This(::Q5X::Deviant d);
    ImmutableParameter This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair: read, respectively writable.
    ParameterIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    ParameterIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ParameterIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(ParameterIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
