#pragma once
// The package root: owns the models, the global namespace and the clocks of a
// deployment, and refers to its tasks.
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ApplicationIntf : public ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    virtual ApplicationIntf const* getReadDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }
    virtual ApplicationIntf* getWriteDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }

    Q5X_DECLARE_CAST_SUPPORT(ApplicationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
