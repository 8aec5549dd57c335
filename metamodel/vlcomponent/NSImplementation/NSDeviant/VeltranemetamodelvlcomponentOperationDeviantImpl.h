#pragma once
// The values of one Operation object in one deviant. The layers stack in
// field order: the body, language and static flag, the foundation
// Operation's owned parameters, the Namespace's imports, the NamedElement's
// name, visibility and client dependencies, the Element's owned comments,
// then the runtime's back references and has-bit.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class OperationImpl;

inline constexpr ::Q5X::StateSite kOperationStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentOperationDeviantImpl",
    /*hasId*/ 318, /*removeId*/ 327, /*setId*/ 336, /*getId*/ 344, /*createRootDeviation*/ 512,
    /*internal_deviationAssign*/ 401};

// Properties 1 body, 2 language and 3 isStatic, over Base (the interface of
// an operation, a runnable or a function port, or the fields below them).
template <class Base>
class OperationFields : public Base {
public:
    void setBody(::Q5X::Deviant, ::Q5X::String const& body) override { fBody = body; }
    ::Q5X::String getBody(::Q5X::Deviant) const override { return fBody; }
    void setLanguage(::Q5X::Deviant, ::Q5X::String const& language) override { fLanguage = language; }
    ::Q5X::String getLanguage(::Q5X::Deviant) const override { return fLanguage; }
    void setIsStatic(::Q5X::Deviant, ::Q5X::Boolean const& value) override { fIsStatic = value; }
    ::Q5X::Boolean isStatic(::Q5X::Deviant) const override { return fIsStatic; }

    // Public for the copy's steps, which name them.
    ::Q5X::String fBody;
    ::Q5X::String fLanguage;
    ::Q5X::Boolean fIsStatic;
};

// The package Operation's fields and every foundation level below them.
template <class Base>
using OperationBlock =
    ::Q5X::ElementLevel<::Q5X::NamedElementLevel<::Q5X::NamespaceLevel<::Q5X::OperationLevel<OperationFields<Base>>>>>;

// The steps of a copy from the package Operation level down to the
// foundation Element (body to owned comments); the runtime's follow.
template <class S, class Intf>
void copyOperationBlock(::Q5X::CopySides<S, Intf> const& c)
{
    using NSInterface::OperationIntf;
    ::Q5X::copyValue<&OperationIntf::getBody, &OperationIntf::setBody, &S::fBody>(c);
    ::Q5X::copyValue<&OperationIntf::getLanguage, &OperationIntf::setLanguage, &S::fLanguage>(c);
    ::Q5X::copyValue<&OperationIntf::isStatic, &OperationIntf::setIsStatic, &S::fIsStatic>(c);
    ::Q5X::copyOperationSteps(c);
    ::Q5X::copyNamespaceSteps(c);
    ::Q5X::copyNamedElementSteps(c);
    ::Q5X::copyElementSteps(c);
}

class OperationDeviantImpl final
    : public ::Q5X::StateBase<OperationBlock<NSInterface::OperationIntf>, kOperationStateSite> {
public:
    using Interface = NSInterface::OperationIntf;
    using Identity = OperationImpl;

    OperationDeviantImpl() = default;
    ~OperationDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
