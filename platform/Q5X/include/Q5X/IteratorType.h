#pragma once
// Type infos of iterators over a meta type.
#include "BRIX/TypeInfo.h"
#include "Q5X/NSInterface/TypeIntf.h"

namespace Q5X {

class IteratorType {
public:
    // A fresh info of iterator kind; the empty Type() is accepted.
    static BRIX::TypeInfo Create(Type const& elementType);
};

} // namespace Q5X
