#pragma once
// Type infos and meta types by dotted name. The registry keeps copies, so a
// registered info outlives the caller's; a name registered again takes the
// newer entry.
#include <string>

#include "BRIX/TypeInfo.h"
#include "Q5X/NSInterface/DataTypeIntf.h"

namespace Q5X {

class TypeInfoRegistry {
public:
    static void registerTypeInfo(std::string const& name, BRIX::TypeInfo const& info);
    // Also makes the name a value-object type.
    static void registerMetaType(std::string const& name, BRIX::TypeInfo const& info, ImmutableDataType const& type);
    // Empty when the name has no meta type.
    static ImmutableDataType getMetaType(std::string const& name);
    // Empty when the name is unknown.
    static BRIX::TypeInfo getTypeInfo(std::string const& name);
};

} // namespace Q5X
