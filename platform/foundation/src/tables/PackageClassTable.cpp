// Reflective table of PackageIntf: 1 packagedElement, 2 packageImport,
// 3 nestedPackage. Nothing single-valued.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Package.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/PackageableElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using L = PackageIntf;

::Q5X::MetaPropertyDescription gPackagedElement =
    containedList("packagedElement", kPackageableElementTypeId, L::kPackagedElementId);
::Q5X::MetaPropertyDescription gPackageImport =
    containedList("packageImport", kPackageImportTypeId, L::kPackageImportId);
::Q5X::MetaPropertyDescription gNestedPackage =
    makeProperty("nestedPackage", kFoundation, kPackageTypeId, kMany, 0, -1, L::kNestedPackageId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gPackagedElement, &gPackageImport, &gNestedPackage};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamespaceTypeId);

// Describes and binds the three lists that Package adds to Namespace. Packaged elements and
// package imports are contained lists; nestedPackage is built with makeProperty and has Package
// itself as its element type. DomainRoot names this level as its superclass, so changes here also
// reach domain roots.
constexpr char kName[] = "Veltrane.metamodel.foundation.Package";
// Each row names its property id and then the getter pair, plain form first; the order matches
// gProperties from index 1.
constexpr PropertyOperations<L> kOperations[] = {
    {},
    multiValued<L, L::kPackagedElementId, &L::getPackagedElements, &L::getPackagedElementsWithoutAssociation>(),
    multiValued<L, L::kPackageImportId, &L::getPackageImports, &L::getPackageImportsWithoutAssociation>(),
    multiValued<L, L::kNestedPackageId, &L::getNestedPackages, &L::getNestedPackagesWithoutAssociation>(),
};

} // namespace

::Q5X::IntrospectiveMethods PackageIntf::sIntrospectiveMethods =
    levelTable<L, kName, kOperations>(gProperties, &gSuperclass);

} // namespace Veltrane::metamodel::foundation::NSInterface
