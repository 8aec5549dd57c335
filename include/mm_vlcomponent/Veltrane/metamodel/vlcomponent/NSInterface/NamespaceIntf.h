#pragma once
// The global namespace of an application: shared types, parameters and data
// stores.
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class NamespaceIntf : public ::Veltrane::metamodel::foundation::NSInterface::PackageIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    virtual NamespaceIntf const* getReadDeviantI(::Q5X::Deviant, NamespaceIntf const*) const { return nullptr; }
    virtual NamespaceIntf* getWriteDeviantI(::Q5X::Deviant, NamespaceIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(NamespaceIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
