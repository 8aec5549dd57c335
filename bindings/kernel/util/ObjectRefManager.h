#pragma once
// Manager of the Refs that hold runtime objects: retain or release the value.
#include "Q5X/ReferenceCountingIntf.h"

namespace Q5X {

inline void objectRefManager(void* value, bool retain)
{
    auto* object = static_cast<ReferenceCountingIntf*>(value);
    if (!object)
        return;
    if (retain)
        object->incRef();
    else
        object->decRef();
}

} // namespace Q5X
