#pragma once
// Handles of element imports and their typed sequences; they can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementImportIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class ElementImport : public Handle<NSInterface::ElementImportIntf> {
public:
    using Handle::Handle;

    // A new ElementImport in the model's deviant, under a fresh id or the given one.
    static ElementImport create(::Q5X::Model const& model);
    static ElementImport createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::ElementImport> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "ElementImport";
};
} // namespace Q5X
