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
    using A = ApplicationIntf;
    using ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf;
    ApplicationIntf* from = ::Q5X::sourceOf<ApplicationIntf>(source, NSImplementation::kApplicationStateSite);
    ::Q5X::copyList<&A::getModels>(this, d, from, sourceDeviant);
    ::Q5X::copyReference<&A::getGlobalNamespace, &A::setGlobalNamespace>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&A::getClocks>(this, d, from, sourceDeviant);
    ::Q5X::copyList<&A::getTasks>(this, d, from, sourceDeviant);
    DomainRootIntf* const root = this;
    DomainRootIntf* const rootSource = from;
    ::Q5X::copyReference<&DomainRootIntf::getDomain, &DomainRootIntf::setDomain>(root, d, rootSource, sourceDeviant);
    ::Q5X::copyPackageSteps(this, d, from, sourceDeviant);
    PrimaryAnchor* const target = this;
    PrimaryAnchor* const origin = from;
    ::Q5X::copyNamedElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyElementSteps(target, d, origin, sourceDeviant);
    ::Q5X::copyRuntimeSteps(target, d, origin, sourceDeviant);
}

} // namespace Veltrane::metamodel::vlcomponent
