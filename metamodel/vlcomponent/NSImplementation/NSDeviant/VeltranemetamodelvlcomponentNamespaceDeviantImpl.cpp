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
    auto const copy = ::Q5X::copySides<NSImplementation::NamespaceDeviantImpl>(this, d, source, sourceDeviant,
                                                                               NSImplementation::kNamespaceStateSite);
    using N = NamespaceIntf;
    using F = NSImplementation::NamespaceFields;
    ::Q5X::copyList<&N::getTypes, &F::fTypes>(copy);
    ::Q5X::copyList<&N::getParameters, &F::fParameters>(copy);
    ::Q5X::copyList<&N::getDataStores, &F::fDataStores>(copy);
    ::Q5X::copyPackageSteps(copy);
    ::Q5X::copyNamedElementSteps(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
