#pragma once
// Handles of value specifications and their typed sequences; they can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueSpecificationIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class ValueSpecification : public Handle<NSInterface::ValueSpecificationIntf> {
public:
    using Handle::Handle;

    // A new ValueSpecification in the model's deviant, under a fresh id or the given one.
    static ValueSpecification create(::Q5X::Model const& model);
    static ValueSpecification createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::ValueSpecification> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "ValueSpecification";
};
} // namespace Q5X
