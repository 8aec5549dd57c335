#pragma once
// An operation of the package: a foundation operation with a body, a language
// and a static flag.
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class OperationIntf : public ::Veltrane::metamodel::foundation::NSInterface::OperationIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf::getWriteDeviantI;
    virtual OperationIntf const* getReadDeviantI(::Q5X::Deviant, OperationIntf const*) const { return nullptr; }
    virtual OperationIntf* getWriteDeviantI(::Q5X::Deviant, OperationIntf const*) const { return nullptr; }

    Q5X_DECLARE_CAST_SUPPORT(OperationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
