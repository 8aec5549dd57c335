#pragma once
// The identity of one Model object: its deviation table, id and count. Its
// levels are the runtime's object and class object, the foundation's
// Element, NamedElement, PackageableElement, Type and Class, and Model; the
// foundation Namespace is a second base, whose pair answers the state's
// second-base part. It contains its parameters, parameter arguments, ports,
// inter-rate data, runnables, initialize and terminate operations and its
// imports; its plain lists keep their targets when it is unlinked, and only
// their records go.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentModelDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ModelImpl final : public ::Q5X::IdentityObject<ModelImpl, ModelDeviantImpl> {
public:
    static constexpr char const* kClassName = "ModelImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Model";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableModel";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentModelImpl", 1021};

    ModelImpl() = default;
    ~ModelImpl() override;

    // The Model metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The walker steps, in the order the class's properties give them: the
    // containments, the operations, then (after the frame's comments and
    // stereotypes) the imports; the plain lists' records.
    void unlinkContainedSteps(::Q5X::Deviant d, ModelDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, ModelDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
    void collectTrailingSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
