/*
 * Gives operations a value handle over OperationIntf and supplies the element name for sequences
 * of them.
 */
#pragma once
// Handles of operations and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

// Declares no create functions, unlike the Parameter handle, so this class offers only what Handle
// and its constructors provide.
class Operation : public Handle<NSInterface::OperationIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Operation> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Operation";
};
} // namespace Q5X
