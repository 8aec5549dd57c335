#pragma once
// The identity of one Clock object: its deviation table, id and count. Its
// levels are the runtime's object and class object, the foundation's
// Element, NamedElement and PackageableElement, and the package's Clock. It
// contains the tasks it spawns: its walkers unlink and then destroy them,
// which leaves the tasks' runnables without a task.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentClockDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ClockImpl final : public ::Q5X::IdentityObject<ClockImpl, ClockDeviantImpl> {
public:
    static constexpr char const* kClassName = "ClockImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Clock";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableClock";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentClockImpl", 487};

    ClockImpl() = default;
    ~ClockImpl() override;

    // The Clock metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The spawned tasks' steps.
    void unlinkContainedSteps(::Q5X::Deviant d, ClockDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);

};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
