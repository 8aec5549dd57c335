#pragma once
// The identity of one DataStore: its deviation table, id and count. Its
// levels are those of every data attribute and the package's DataStore. It
// contains its default value and its owned type; its unlink walker leaves
// its writer's dsWrite and every reader's dsRead and drops the Type's
// record (the Type stays set).
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentDataStoreDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class DataStoreImpl final : public ::Q5X::IdentityObject<DataStoreImpl, DataStoreDeviantImpl> {
public:
    static constexpr char const* kClassName = "DataStoreImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.DataStore";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableDataStore";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentDataStoreImpl", 551};

    DataStoreImpl() = default;
    ~DataStoreImpl() override;

    // The DataStore metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The data-attribute block's walker steps around the class's own ends.
    void unlinkContainedSteps(::Q5X::Deviant d, DataStoreDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, DataStoreDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
