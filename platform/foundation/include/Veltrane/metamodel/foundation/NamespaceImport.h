#pragma once
// Handles of namespace imports and their typed sequences; they can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceImportIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class NamespaceImport : public Handle<NSInterface::NamespaceImportIntf> {
public:
    using Handle::Handle;

    // A new NamespaceImport in the model's deviant, under a fresh id or the given one.
    static NamespaceImport create(::Q5X::Model const& model);
    static NamespaceImport createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::NamespaceImport> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "NamespaceImport";
};
} // namespace Q5X
