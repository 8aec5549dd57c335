// The Application state and its copy: the four properties of Application,
// the DomainRoot's domain, the Package's and the foundation Namespace's
// lists, the NamedElement's and Element's, then the runtime's steps, each
// step guarded on its own.
#include "VeltranemetamodelvlcomponentApplicationDeviantImpl.h"

#include "kernel/deviant/Fields.h"
#include "kernel/deviant/ReferenceCopy.h"
#include "kernel/deviant/StateCopy.h"
#include "kernel/foundation/PackageLevel.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
ApplicationDeviantImpl::~ApplicationDeviantImpl() = default;
} // namespace NSImplementation

void NSInterface::ApplicationIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                            ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kApplicationStateSite;
    auto const copy = ::Q5X::copySides<NSImplementation::ApplicationDeviantImpl>(this, d, source, sourceDeviant,
                                                                                 kApplicationStateSite);
    using A = ApplicationIntf;
    using F = NSImplementation::ApplicationFields;
    using ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf;
    ::Q5X::copyList<&A::getModels, &F::fModels>(copy);
    ::Q5X::copyReference<&A::getGlobalNamespace, &A::setGlobalNamespace, &F::fGlobalNamespace>(copy);
    ::Q5X::copyList<&A::getClocks, &F::fClocks>(copy);
    ::Q5X::copyList<&A::getTasks, &F::fTasks>(copy);
    ::Q5X::copyReference<&DomainRootIntf::getDomain, &DomainRootIntf::setDomain, &F::fDomain>(copy);
    ::Q5X::copyPackageSteps(copy);
    ::Q5X::copyNamedElementSteps(copy);
    ::Q5X::copyElementSteps(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
