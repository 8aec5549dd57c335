// Reflective table of PackageIntf: 1 packagedElement, 2 packageImport,
// 3 nestedPackage. Nothing single-valued.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Package.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/PackageableElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = PackageIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.Package";
using Single = NoOwnProperties<L, kName>;

::Q5X::MetaPropertyDescription gPackagedElement = makeProperty(
    "packagedElement", kFoundation, kPackageableElementTypeId, kMany | kComposite, 0, -1, L::kPackagedElementId);
::Q5X::MetaPropertyDescription gPackageImport =
    makeProperty("packageImport", kFoundation, kPackageImportTypeId, kMany | kComposite, 0, -1, L::kPackageImportId);
::Q5X::MetaPropertyDescription gNestedPackage =
    makeProperty("nestedPackage", kFoundation, kPackageTypeId, kMany, 0, -1, L::kNestedPackageId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gPackagedElement, &gPackageImport, &gNestedPackage};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamespaceTypeId);

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    switch (id) {
    case L::kPackagedElementId: return e->getPackagedElements(d);
    case L::kPackageImportId: return e->getPackageImports(d);
    case L::kNestedPackageId: return e->getNestedPackages(d);
    }
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    switch (id) {
    case L::kPackagedElementId: return e->getPackagedElementsWithoutAssociation(d);
    case L::kPackageImportId: return e->getPackageImportsWithoutAssociation(d);
    case L::kNestedPackageId: return e->getNestedPackagesWithoutAssociation(d);
    }
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods PackageIntf::sIntrospectiveMethods = {
    &Single::getSingleValued,    &Single::hasSingleValued, &Single::setSingleValued, &Single::setOnlySingleValued,
    &Single::removeSingleValued, &Single::removeOnlySingleValued, &getMultiValued,   &getOnlyMultiValued,
    gProperties,                 &gSuperclass,             nullptr,                  &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
