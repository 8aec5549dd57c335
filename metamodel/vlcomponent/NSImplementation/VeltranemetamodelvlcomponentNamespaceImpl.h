#pragma once
// The identity of one Namespace object: its deviation table, id and count.
// Its levels are the runtime's object and class object, the foundation's
// Element, NamedElement, Namespace and Package, and Namespace; the
// foundation PackageableElement is a second base, whose pair answers the
// state's second-base part. It contains its types, parameters and data
// stores, its packaged elements and its imports.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentNamespaceDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class NamespaceImpl final : public ::Q5X::IdentityObject<NamespaceImpl, NamespaceDeviantImpl> {
public:
    static constexpr char const* kClassName = "NamespaceImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Namespace";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableNamespace";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentNamespaceImpl", 487};

    NamespaceImpl() = default;
    ~NamespaceImpl() override;

    // The Namespace metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The walker steps before the frame's comments and stereotypes: the
    // three lists, the packaged elements, then the imports.
    void unlinkContainedSteps(::Q5X::Deviant d, NamespaceDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
