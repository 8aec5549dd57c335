#pragma once
// Base of the runtime's views whose elements are worked out on every call
// from size and at. Iteration goes by position; changes that a view does
// not take raise Q5X::Exception.
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "kernel/containers/sequence/SequenceProxy.h"

namespace Q5X {

class ComputedSequence : public SequenceProxy {
public:
    Q5X_SEQUENCE_INTF_READER_OVERRIDES
    Q5X_SEQUENCE_INTF_TYPE_NAME_OVERRIDE
    Q5X_SEQUENCE_INTF_CHANGE_OVERRIDES

protected:
    // The same element: the same value, or equal by the element's function.
    static bool sameElement(Generic::Ref const& a, Generic::Ref const& b);
};

} // namespace Q5X
