#pragma once
// The identity of one SampleTime object: its deviation table, id and count.
// Its levels are the runtime's object and class object, the foundation's
// Element and SampleTime; a sample time contains nothing of its own and
// refers to nothing, so its walkers take only the frame's steps.
#include "NSDeviant/VeltranemetamodelvlcomponentSampleTimeDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class SampleTimeImpl final : public ::Q5X::IdentityObject<SampleTimeImpl, SampleTimeDeviantImpl> {
public:
    static constexpr char const* kClassName = "SampleTimeImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.SampleTime";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableSampleTime";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl", 499};

    SampleTimeImpl() = default;
    ~SampleTimeImpl() override;

    // The SampleTime metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
