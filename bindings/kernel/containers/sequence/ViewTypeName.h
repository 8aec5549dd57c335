#pragma once
// The type name that views answer when they do not know their element type
// (unions, property proxies): the sequence of runtime objects.
#include <string>

#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Q5X {

inline std::string viewSequenceTypeName(bool immutableSequence, bool immutableElement)
{
    std::string name("Q5X.");
    name += sequenceNamePrefix(immutableSequence, immutableElement);
    name += "Object";
    return name;
}

} // namespace Q5X
