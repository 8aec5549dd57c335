#pragma once
// A rate group: an entry point of a model, with the data it accesses, its
// sample time and its task.
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class RunnableIntf : public OperationIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using OperationIntf::getReadDeviantI;
    using OperationIntf::getWriteDeviantI;
    virtual RunnableIntf const* getReadDeviantI(::Q5X::Deviant, RunnableIntf const*) const { return nullptr; }
    virtual RunnableIntf* getWriteDeviantI(::Q5X::Deviant, RunnableIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<RunnableIntf,
                                        OperationIntf, ::Veltrane::metamodel::foundation::NSInterface::OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(RunnableIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
