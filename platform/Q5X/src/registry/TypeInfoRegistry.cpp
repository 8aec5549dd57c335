/*
 * Maps type names to type infos and, for some names, to meta types, and logs each registration in
 * the order it came. Everything goes through one process-wide Registry, so a lookup finds only
 * what was registered before it.
 */
#include "Q5X/TypeInfoRegistry.h"

#include <unordered_map>

#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/ValueObjectFactory.h"
#include "Q5X/standin/RegistryHooks.h"

namespace Q5X {

namespace {
struct Registry {
    std::unordered_map<std::string, BRIX::TypeInfo> infos;
    std::unordered_map<std::string, ImmutableDataType> metaTypes;
    std::vector<standin::TypeRegistration> log;
};

Registry& registry()
{
    // Leaky: it keeps type infos whose makers' statics die at exit.
    static auto* r = new Registry();
    return *r;
}
} // namespace

void TypeInfoRegistry::registerTypeInfo(std::string const& name, BRIX::TypeInfo const& info)
{
    Registry& r = registry();
    // A repeated name replaces the info, while the log gains another entry. A meta type registered
    // for the name earlier stays.
    r.infos[name] = info;
    r.log.push_back({name, standin::TypeRegistration::Kind::TypeInfo, info.kind()});
}

void TypeInfoRegistry::registerMetaType(std::string const& name, BRIX::TypeInfo const& info,
                                        ImmutableDataType const& type)
{
    Registry& r = registry();
    r.infos[name] = info;
    r.metaTypes[name] = type;
    ValueObjectFactory::registerValueType(name, info);
    r.log.push_back({name, standin::TypeRegistration::Kind::MetaType, info.kind()});
}

ImmutableDataType TypeInfoRegistry::getMetaType(std::string const& name)
{
    auto const& types = registry().metaTypes;
    auto it = types.find(name);
    // A name known only through registerTypeInfo answers an empty meta type here, though
    // getTypeInfo finds it.
    return it == types.end() ? ImmutableDataType() : it->second;
}

BRIX::TypeInfo TypeInfoRegistry::getTypeInfo(std::string const& name)
{
    auto const& infos = registry().infos;
    auto it = infos.find(name);
    return it == infos.end() ? BRIX::TypeInfo() : it->second;
}

} // namespace Q5X

namespace standin {

// This is the live log: later registrations appear in it and may move its elements.
std::vector<TypeRegistration> const& typeRegistrations() { return Q5X::registry().log; }

} // namespace standin
