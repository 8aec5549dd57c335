#pragma once
// Type infos of sequences of a meta type.
#include "BRIX/TypeInfo.h"
#include "Q5X/NSInterface/TypeIntf.h"

namespace Q5X {

class SequenceType {
public:
    // A fresh info of sequence kind; the empty Type() is accepted.
    static BRIX::TypeInfo Create(Type const& elementType);
};

} // namespace Q5X
