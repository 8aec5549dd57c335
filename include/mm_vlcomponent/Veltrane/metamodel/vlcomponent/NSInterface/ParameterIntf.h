#pragma once
// A parameter or parameter argument: a data attribute without properties of
// its own.
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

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

    Q5X_DECLARE_CAST_SUPPORT(ParameterIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
