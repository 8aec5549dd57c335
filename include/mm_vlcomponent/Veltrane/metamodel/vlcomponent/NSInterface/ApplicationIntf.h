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

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ApplicationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(ApplicationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
