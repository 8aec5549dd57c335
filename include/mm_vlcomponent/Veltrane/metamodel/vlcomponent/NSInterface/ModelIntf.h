#pragma once
// A model: a class that owns its parameters, ports, inter-rate data, runnables
// and its initialize and terminate operations.
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ModelIntf : public ::Veltrane::metamodel::foundation::NSInterface::ClassIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    virtual ModelIntf const* getReadDeviantI(::Q5X::Deviant, ModelIntf const*) const { return nullptr; }
    virtual ModelIntf* getWriteDeviantI(::Q5X::Deviant, ModelIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ModelIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ClassIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(ModelIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
