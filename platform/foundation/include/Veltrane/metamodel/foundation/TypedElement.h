#pragma once
// Handles of typed elements and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/TypedElementIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class TypedElement : public Handle<NSInterface::TypedElementIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::TypedElement> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "TypedElement";
};
} // namespace Q5X
