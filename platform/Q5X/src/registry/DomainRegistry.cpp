#include "Q5X/DomainRegistry.h"

#include <string>

#include "../meta/MetaFactory.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/RegistryHooks.h"

namespace Q5X {

DomainRegistry& DomainRegistry::instance()
{
    // Leaky: meta objects are reached from static destructors.
    static auto* registry = new DomainRegistry();
    return *registry;
}

// A writable root without an undo stack: meta objects are not versioned.
DomainRegistry::DomainRegistry()
    : fRegistry(standin::createModel(false).get())
    , fFactory(standin::meta::createMetaFactory(fRegistry))
{
}

Model DomainRegistry::getMetaRegistry()
{
    if (standin::metaRegistryEmpty())
        return Model();
    return Model(fRegistry, fRegistry->getRootDeviant());
}

Factory DomainRegistry::getMetaRegistryFactory() { return Factory(fFactory, fRegistry->getRootDeviant()); }

String DomainRegistry::getDomainCanonicalUri(char const* domain) const
{
    return String(std::string("q5x://domain/") + (domain ? domain : ""));
}

} // namespace Q5X

namespace standin {

bool& metaRegistryEmpty()
{
    static bool empty = false;
    return empty;
}

} // namespace standin
