/*
 * Gives properties a value handle over PropertyIntf and supplies the element name for sequences of
 * them.
 */
#pragma once
// Handles of properties and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Property : public Handle<NSInterface::PropertyIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// Seen by every includer of the handle, so the name is already known wherever a sequence of
// Property is instantiated.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Property> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Property";
};
} // namespace Q5X
