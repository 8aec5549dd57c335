#pragma once
// Dotted type names of the sequences of an object element type T: the
// namespace of T, a point, a prefix chosen by the two flags and T's short name.
// Each element type specialises SequenceElementName next to its handle.
#include <string>

#include "Q5X/Handles.h"

namespace Q5X {

template <class T>
struct SequenceElementName; // nameSpace and shortName, both static constexpr char const*

template <>
struct SequenceElementName<ClassObject> {
    static constexpr char const* nameSpace = "Q5X";
    static constexpr char const* shortName = "ClassObject";
};

template <>
struct SequenceElementName<StereotypeObject> {
    static constexpr char const* nameSpace = "Q5X";
    static constexpr char const* shortName = "StereotypeObject";
};

inline char const* sequenceNamePrefix(bool immutableSequence, bool immutableElement)
{
    if (immutableSequence)
        return immutableElement ? "ImmutableSequenceOfImmutable" : "ImmutableSequenceOf";
    return immutableElement ? "SequenceOfImmutable" : "SequenceOf";
}

template <class T>
std::string sequenceTypeName(bool immutableSequence, bool immutableElement)
{
    using Name = SequenceElementName<T>;
    std::string name(Name::nameSpace);
    name += '.';
    name += sequenceNamePrefix(immutableSequence, immutableElement);
    name += Name::shortName;
    return name;
}

} // namespace Q5X
