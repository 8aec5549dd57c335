#pragma once
// Test hooks and records of the runtime's registries and meta factory.
#include <string>
#include <vector>

#include "BRIX/TypeInfo.h"

namespace standin {

// ModelCache::bindModel raises while set.
bool& bindModelFails();
// DomainRegistry::getMetaRegistry answers an empty handle while set.
bool& metaRegistryEmpty();
// The meta factory's create operations answer empty handles while set.
bool& metaFactoryAnswersNull();

struct TypeRegistration {
    enum class Kind { TypeInfo, MetaType };
    std::string name;
    Kind kind;
    BRIX::TypeInfo::Kind infoKind;
};
// Every TypeInfoRegistry registration since start, in order.
std::vector<TypeRegistration> const& typeRegistrations();

} // namespace standin
