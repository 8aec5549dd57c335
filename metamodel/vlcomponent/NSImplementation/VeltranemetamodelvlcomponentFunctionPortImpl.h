#pragma once
// The identity of one FunctionPort object: a runnable's identity under the
// port's names, messages and metaclass, with one level more (the port's
// own pair). Its walkers are a runnable's steps: its records name the
// Runnable table and ids, and partners see it as a runnable.
#include "NSDeviant/VeltranemetamodelvlcomponentFunctionPortDeviantImpl.h"
#include "Q5X/Handles.h"
#include "VeltranemetamodelvlcomponentRunnableImpl.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class FunctionPortImpl final : public RunnableIdentity<FunctionPortImpl, FunctionPortDeviantImpl> {
    using Base = RunnableIdentity<FunctionPortImpl, FunctionPortDeviantImpl>;

public:
    static constexpr char const* kClassName = "FunctionPortImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.FunctionPort";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableFunctionPort";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFunctionPortImpl", 611};

    FunctionPortImpl() = default;
    ~FunctionPortImpl() override;

    // The FunctionPort metaclass in the meta registry's root deviant, not
    // the Runnable one.
    static ::Q5X::ImmutableClass metaClass();

};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
