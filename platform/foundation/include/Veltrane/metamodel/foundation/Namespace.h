/*
 * Gives namespaces a value handle over NamespaceIntf and supplies the name under which sequences
 * of that handle are known.
 */
#pragma once
// Handles of namespaces and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

// Adds no data of its own; the inherited constructors let it be built from the same arguments as
// its Handle base.
class Namespace : public Handle<NSInterface::NamespaceIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Namespace> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Namespace";
};
} // namespace Q5X
