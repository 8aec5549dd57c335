/*
 * Gives named elements a value handle, a Handle over NamedElementIntf, and tells the sequence
 * templates what that element type is called.
 */
#pragma once
// Handles of named elements and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class NamedElement : public Handle<NSInterface::NamedElementIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// An explicit specialization has to be declared in namespace Q5X and before any use that would
// instantiate the template for NamedElement.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::NamedElement> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "NamedElement";
};
} // namespace Q5X
