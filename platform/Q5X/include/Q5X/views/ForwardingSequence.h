#pragma once
// Base of the views that wrap one inner sequence: every operation goes to
// the inner sequence with the caller's deviant. The view holds a count on it.
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "kernel/containers/sequence/SequenceProxy.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X {

class ForwardingSequence : public SequenceProxy {
public:
    Q5X_SEQUENCE_INTF_OVERRIDES

    Generic::SequenceIntf* inner() const { return fInner.get(); }

protected:
    // A null inner sequence raises the null-sequence failure.
    explicit ForwardingSequence(Generic::SmartPtr<Generic::SequenceIntf> inner);

    Generic::SmartPtr<Generic::SequenceIntf> fInner;
};

} // namespace Q5X
