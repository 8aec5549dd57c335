#pragma once
// The identity of one Operation object: its deviation table, id and count.
// Its levels are the runtime's object and class object, the foundation's
// Element, NamedElement, Namespace and Operation, and the package's
// Operation. It contains its owned parameters and its imports; it refers to
// nothing of its own, so its unlink walker ends with the frame's
// client-dependency step.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentOperationDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class OperationImpl final : public ::Q5X::IdentityObject<OperationImpl, OperationDeviantImpl> {
public:
    static constexpr char const* kClassName = "OperationImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Operation";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableOperation";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentOperationImpl", 541};

    OperationImpl() = default;
    ~OperationImpl() override;

    // The Operation metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The walker steps of the owned parameters and the imports, in that order.
    void unlinkContainedSteps(::Q5X::Deviant d, OperationDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
