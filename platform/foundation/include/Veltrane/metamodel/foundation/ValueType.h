#pragma once
// Handles of value types and their typed sequences; value types can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueTypeIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class ValueType : public Handle<NSInterface::ValueTypeIntf> {
public:
    using Handle::Handle;

    // A new ValueType in the model's deviant, under a fresh id or the given one.
    static ValueType create(::Q5X::Model const& model);
    static ValueType createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::ValueType> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "ValueType";
};
} // namespace Q5X
