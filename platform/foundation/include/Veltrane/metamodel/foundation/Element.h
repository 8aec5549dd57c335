/*
 * Defines the Element handle over ElementIntf, adding no state or operations to Handle, and gives
 * the names for its sequences.
 */
#pragma once
// Handles of elements and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Element : public Handle<NSInterface::ElementIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// The specialization has to sit in namespace Q5X, where the template lives, hence the second
// namespace block.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Element> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Element";
};
} // namespace Q5X
