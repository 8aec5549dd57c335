#pragma once
// Handles of package imports and their typed sequences; they can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageImportIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class PackageImport : public Handle<NSInterface::PackageImportIntf> {
public:
    using Handle::Handle;

    // A new PackageImport in the model's deviant, under a fresh id or the given one.
    static PackageImport create(::Q5X::Model const& model);
    static PackageImport createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::PackageImport> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "PackageImport";
};
} // namespace Q5X
