#pragma once
// The identity of one Parameter: its deviation table, id and count. Its
// levels are the runtime's object and class object, the foundation's
// Element, NamedElement, TypedElement and Property, the package's
// VLDataAttribute and Parameter. It contains its default value and its owned
// type and refers one-way to its Type; the walkers take the data-attribute
// block's steps.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentParameterDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ParameterImpl final : public ::Q5X::IdentityObject<ParameterImpl, ParameterDeviantImpl> {
public:
    static constexpr char const* kClassName = "ParameterImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Parameter";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableParameter";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentParameterImpl", 523};

    ParameterImpl() = default;
    ~ParameterImpl() override;

    // The Parameter metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The data-attribute block's walker steps.
    void unlinkContainedSteps(::Q5X::Deviant d, ParameterDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, ParameterDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
