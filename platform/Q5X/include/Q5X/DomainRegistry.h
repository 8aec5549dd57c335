#pragma once
// The meta registry (the model that holds every meta object, with a writable
// root and no undo stack), its meta factory and the domains' canonical URIs.
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"

namespace Q5X {

class DomainRegistry {
public:
    static DomainRegistry& instance();

    // In its root deviant; empty while the test hook says so.
    Model getMetaRegistry();
    // In the meta registry's root deviant.
    Factory getMetaRegistryFactory();
    // "q5x://domain/" followed by the name.
    String getDomainCanonicalUri(char const* domain) const;

    DomainRegistry(DomainRegistry const&) = delete;
    DomainRegistry& operator=(DomainRegistry const&) = delete;

private:
    DomainRegistry();
    ~DomainRegistry() = default;

    NSInterface::ModelIntf* fRegistry;
    NSInterface::FactoryIntf* fFactory;
};

} // namespace Q5X
