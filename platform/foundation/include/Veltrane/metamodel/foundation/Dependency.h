#pragma once
// Handles of dependencies and their typed sequences; dependencies can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/DependencyIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Dependency : public Handle<NSInterface::DependencyIntf> {
public:
    using Handle::Handle;

    // A new Dependency in the model's deviant, under a fresh id or the given one.
    static Dependency create(::Q5X::Model const& model);
    static Dependency createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Dependency> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Dependency";
};
} // namespace Q5X
