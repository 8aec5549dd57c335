#pragma once
// The identity of one InterRateData: its deviation table, id and count. Its
// levels are those of every data attribute and the package's InterRateData.
// It contains its default value and its owned type; its unlink walker
// leaves its reader's irRead and its writer's irWrite and drops the Type's
// record (the Type stays set).
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentInterRateDataDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class InterRateDataImpl final : public ::Q5X::IdentityObject<InterRateDataImpl, InterRateDataDeviantImpl> {
public:
    static constexpr char const* kClassName = "InterRateDataImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.InterRateData";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableInterRateData";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentInterRateDataImpl", 573};

    InterRateDataImpl() = default;
    ~InterRateDataImpl() override;

    // The InterRateData metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The data-attribute block's walker steps around the class's own ends.
    void unlinkContainedSteps(::Q5X::Deviant d, InterRateDataDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, InterRateDataDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
