#pragma once
// An operation of the package: a foundation operation with a body, a language
// and a static flag. Runnables and function ports derive from it and take
// these bodies, which reach the state of the object they are called on.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent {
class Operation;
class ImmutableOperation;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class OperationIntf : public ::Veltrane::metamodel::foundation::NSInterface::OperationIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // Attributes cannot be unset: has answers true without reading, remove
    // does nothing. A setter writes, and so copies a state and takes an undo
    // snapshot, only when the value changes (texts by their UTF-16 units).
    virtual bool hasBody(::Q5X::Deviant d) const;
    virtual void removeBody(::Q5X::Deviant d);
    virtual void setBody(::Q5X::Deviant d, ::Q5X::String const& body);
    virtual ::Q5X::String getBody(::Q5X::Deviant d) const;
    virtual bool hasLanguage(::Q5X::Deviant d) const;
    virtual void removeLanguage(::Q5X::Deviant d);
    virtual void setLanguage(::Q5X::Deviant d, ::Q5X::String const& language);
    virtual ::Q5X::String getLanguage(::Q5X::Deviant d) const;
    virtual bool hasIsStatic(::Q5X::Deviant d) const;
    virtual void removeIsStatic(::Q5X::Deviant d);
    virtual void setIsStatic(::Q5X::Deviant d, ::Q5X::Boolean const& value);
    virtual ::Q5X::Boolean isStatic(::Q5X::Deviant d) const;

    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf::getWriteDeviantI;
    virtual OperationIntf const* getReadDeviantI(::Q5X::Deviant, OperationIntf const*) const { return nullptr; }
    virtual OperationIntf* getWriteDeviantI(::Q5X::Deviant, OperationIntf const*) const { return nullptr; }

    // Handles on this object in d.
    Operation This(::Q5X::Deviant d);
    ImmutableOperation This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair: a virtual call, so a
    // runnable or a function port answers from its own table. Null on a state.
    OperationIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    OperationIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(OperationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Operation.h"
