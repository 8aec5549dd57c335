#pragma once
// The identity of one DataPort: its deviation table, id and count. Its
// levels are the runtime's object and class object, the foundation's
// Element, NamedElement, TypedElement and Property, the package's
// VLDataAttribute and DataPort. It contains its default value and its owned
// type; its unlink walker leaves its runnable's list and drops the records
// of its sample time and Type (both stay set).
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentDataPortDeviantImpl.h"
#include "Q5X/Handles.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class DataPortImpl final : public ::Q5X::IdentityObject<DataPortImpl, DataPortDeviantImpl> {
public:
    static constexpr char const* kClassName = "DataPortImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.DataPort";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableDataPort";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentDataPortImpl", 559};

    DataPortImpl() = default;
    ~DataPortImpl() override;

    // The DataPort metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();

    // The data-attribute block's walker steps around the class's own ends.
    void unlinkContainedSteps(::Q5X::Deviant d, DataPortDeviantImpl* w);
    void unlinkReferenceSteps(::Q5X::Deviant d, DataPortDeviantImpl* w);
    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children);
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
