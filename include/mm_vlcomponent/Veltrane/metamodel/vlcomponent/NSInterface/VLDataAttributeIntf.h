#pragma once
// The abstract base of the data attributes: a property with a QID and a type.
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class VLDataAttributeIntf : public ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf::getWriteDeviantI;
    virtual VLDataAttributeIntf const* getReadDeviantI(::Q5X::Deviant, VLDataAttributeIntf const*) const { return nullptr; }
    virtual VLDataAttributeIntf* getWriteDeviantI(::Q5X::Deviant, VLDataAttributeIntf const*) const { return nullptr; }

    Q5X_DECLARE_CAST_SUPPORT(VLDataAttributeIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
