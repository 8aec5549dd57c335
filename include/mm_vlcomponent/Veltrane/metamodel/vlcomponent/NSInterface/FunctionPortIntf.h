#pragma once
// A function-call port: a runnable without properties of its own.
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class FunctionPortIntf : public RunnableIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using RunnableIntf::getReadDeviantI;
    using RunnableIntf::getWriteDeviantI;
    virtual FunctionPortIntf const* getReadDeviantI(::Q5X::Deviant, FunctionPortIntf const*) const { return nullptr; }
    virtual FunctionPortIntf* getWriteDeviantI(::Q5X::Deviant, FunctionPortIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<FunctionPortIntf,
                                        RunnableIntf, OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(FunctionPortIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
