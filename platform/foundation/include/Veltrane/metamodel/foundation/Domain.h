#pragma once
// Handles of domains and their typed sequences; domains can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Domain : public Handle<NSInterface::DomainIntf> {
public:
    using Handle::Handle;

    // A new Domain in the model's deviant, under a fresh id or the given one.
    static Domain create(::Q5X::Model const& model);
    static Domain createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Domain> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Domain";
};
} // namespace Q5X
