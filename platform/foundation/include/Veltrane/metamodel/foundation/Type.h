#pragma once
// Handles of types and their typed sequences; types can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/TypeIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Type : public Handle<NSInterface::TypeIntf> {
public:
    using Handle::Handle;

    // A new Type in the model's deviant, under a fresh id or the given one.
    static Type create(::Q5X::Model const& model);
    static Type createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Type> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Type";
};
} // namespace Q5X
