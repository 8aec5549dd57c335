#pragma once
// A function-call port: a runnable without properties of its own. It takes
// every Runnable body; those reach its state through the Runnable level's
// pair and name a runnable's table and ids in their records and views.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"

namespace Veltrane::metamodel::vlcomponent {
class FunctionPort;
class ImmutableFunctionPort;
} // namespace Veltrane::metamodel::vlcomponent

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

    // Handles on this object in d. They hide the runnable's: asked through
    // RunnableIntf (as the Runnable bodies ask), a port answers itself as a
    // runnable.
    FunctionPort This(::Q5X::Deviant d);
    ImmutableFunctionPort This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    FunctionPortIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    FunctionPortIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source (a function port) as seen in
    // sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(FunctionPortIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
