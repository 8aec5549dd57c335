// The Namespace state and its copy: the three properties of Namespace, the
// Package's and the element imports, the NamedElement's and Element's, then
// the runtime's steps, each step guarded on its own. No step for namespace
// imports: no state keeps any.
#include "VeltranemetamodelvlcomponentNamespaceDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
NamespaceDeviantImpl::~NamespaceDeviantImpl() = default;
} // namespace NSImplementation

void NSInterface::NamespaceIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    using N = NamespaceIntf;
    NamespaceIntf* from = ::Q5X::sourceOf<NamespaceIntf>(source, NSImplementation::kNamespaceStateSite);
    ::Q5X::copyList<&N::getTypes>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&N::getParameters>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&N::getDataStores>(this, d, from, sourceDeviant);
    ::Q5X::copyPackageSteps(this, d, from, sourceDeviant);
    PrimaryAnchor* const target = this;
    PrimaryAnchor* const origin = from;
    ::Q5X::copyNamedElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyRuntimeSteps(target, d, origin, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
