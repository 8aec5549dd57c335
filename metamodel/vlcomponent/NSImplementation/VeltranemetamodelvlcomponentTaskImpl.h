#pragma once
// The identity of one Task object: its deviation table, id and count. Its
// levels are the runtime's object and class object, the foundation's
// Element, NamedElement and PackageableElement, and the package's Task. It
// contains nothing of its own; its unlink walker clears the task of every
// runnable that names it.
#include "NSDeviant/VeltranemetamodelvlcomponentTaskDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class TaskImpl final : public ::Q5X::IdentityObject<TaskImpl, TaskDeviantImpl> {
public:
    static constexpr char const* kClassName = "TaskImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Task";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableTask";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentTaskImpl", 487};

    TaskImpl() = default;
    ~TaskImpl() override;

    // The Task metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The runnables' step.
    void unlinkReferenceSteps(::Q5X::Deviant d, TaskDeviantImpl* w);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
