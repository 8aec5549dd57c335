#pragma once
// Handles of parameters and their typed sequences; parameters can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ParameterIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Parameter : public Handle<NSInterface::ParameterIntf> {
public:
    using Handle::Handle;

    // A new Parameter in the model's deviant, under a fresh id or the given one.
    static Parameter create(::Q5X::Model const& model);
    static Parameter createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Parameter> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Parameter";
};
} // namespace Q5X
