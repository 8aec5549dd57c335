#pragma once
// The identity of one Application object: its deviation table, id and count.
// Its levels are the runtime's object and class object, the foundation's
// Element, NamedElement, Namespace, PackageableElement, Package and
// DomainRoot, and Application; the PackageableElement is a second base,
// whose pair answers the state's second-base part. It contains its models,
// its global namespace, its clocks, its stored packaged elements and its
// imports; its tasks belong to their clocks, so only their records go.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentApplicationDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ApplicationImpl final : public ::Q5X::IdentityObject<ApplicationImpl, ApplicationDeviantImpl> {
public:
    static constexpr char const* kClassName = "ApplicationImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Application";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableApplication";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentApplicationImpl", 499};

    ApplicationImpl() = default;
    ~ApplicationImpl() override;

    // The Application metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The walker steps, in the order the class's properties give them: the
    // containments and imports (the frame's comments and stereotypes
    // follow), then the tasks' records and the domain.
    void unlinkContainedSteps(::Q5X::Deviant d, ApplicationDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, ApplicationDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
