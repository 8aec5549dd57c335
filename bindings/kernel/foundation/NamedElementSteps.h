#pragma once
// The walker step of the foundation's NamedElement level, which the destroy
// walker of every identity takes last when its interface is a named element.
#include <type_traits>
#include <vector>

#include "Q5X/Deviant.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/identity/WalkerSteps.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

// A named element leaves the clients of its client dependencies; the
// dependencies' reference records and its own list go too. client is the
// element as a named element in d, state its write state there.
inline void unlinkClientDependencies(::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf* state, Deviant d,
                                     ::Veltrane::metamodel::foundation::NamedElement const& client)
{
    using ::Veltrane::metamodel::foundation::Dependency;
    using ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf;
    std::vector<Dependency> const dependencies = elementsOf(state->getClientDependencies(d));
    for (Dependency const& dependency : dependencies) {
        if (dependency.isValid())
            dependency->getClients(d).remove(client);
    }
    for (Dependency const& dependency : dependencies)
        d.removeReferred(dependency.getDeviant(), &NamedElementIntf::sIntrospectiveMethods,
                         NamedElementIntf::kClientDependencyId);
    state->getClientDependencies(d).clear();
}

// The step of an identity whose Interface is a named element; nothing for
// any other. object is the identity, state its write state in d.
template <class Interface, class Object, class State>
void unlinkNamedElementSteps(Object* object, State* state, Deviant d)
{
    using ::Veltrane::metamodel::foundation::NamedElement;
    using ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf;
    if constexpr (std::is_base_of_v<NamedElementIntf, Interface>)
        attempt([&] { unlinkClientDependencies(primary(state), d, convertHandle<NamedElement>(object->This(d))); });
}

} // namespace Q5X
