// Reflective table of DomainRootIntf: 1 domain.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = DomainRootIntf;

::Q5X::MetaPropertyDescription gDomain = withOpposite(
    makeProperty("domain", kFoundation, kDomainTypeId, 0, 0, 1, L::kDomainId), kDomainTypeId, DomainIntf::kDomainRootId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gDomain};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kPackageTypeId);

// Describes the single-valued domain property that DomainRoot adds to Package and binds its
// accessors. Its opposite is the domainRoot list of Domain, whose description points back here, so
// the two must change together.
constexpr char kName[] = "Veltrane.metamodel.foundation.DomainRoot";
// Accessors are told apart by position: the plain four come first, then the setOnly and removeOnly
// forms.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    singleValued<L, L::kDomainId, &L::getDomain, &L::hasDomain, &L::setDomain, &L::removeDomain, &L::setOnlyDomain,
                 &L::removeOnlyDomain>(),
};

} // namespace

::Q5X::IntrospectiveMethods DomainRootIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
