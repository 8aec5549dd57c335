/*
 * Gives packageable elements a value handle over PackageableElementIntf and supplies the element
 * name for sequences of them.
 */
#pragma once
// Handles of packageable elements and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class PackageableElement : public Handle<NSInterface::PackageableElementIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// Keyed on the exact handle type: a handle of a derived interface, such as Type, does not pick
// this up and needs its own specialization.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::PackageableElement> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "PackageableElement";
};
} // namespace Q5X
