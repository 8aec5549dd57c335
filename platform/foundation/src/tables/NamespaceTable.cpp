// Reflective table of NamespaceIntf: 1 elementImport, 2 namespaceImport,
// 3 ownedMember. Nothing single-valued.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = NamespaceIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.Namespace";
using Single = NoOwnProperties<L, kName>;

::Q5X::MetaPropertyDescription gElementImport =
    makeProperty("elementImport", kFoundation, kElementImportTypeId, kMany | kComposite, 0, -1, L::kElementImportId);
::Q5X::MetaPropertyDescription gNamespaceImport = makeProperty(
    "namespaceImport", kFoundation, kNamespaceImportTypeId, kMany | kComposite, 0, -1, L::kNamespaceImportId);
::Q5X::MetaPropertyDescription gOwnedMember =
    makeProperty("ownedMember", kFoundation, kNamedElementTypeId, kMany, 0, -1, L::kOwnedMemberId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gElementImport, &gNamespaceImport, &gOwnedMember};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamedElementTypeId);

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    switch (id) {
    case L::kElementImportId: return e->getElementImports(d);
    case L::kNamespaceImportId: return e->getNamespaceImports(d);
    case L::kOwnedMemberId: return e->getOwnedMembers(d);
    }
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    switch (id) {
    case L::kElementImportId: return e->getElementImportsWithoutAssociation(d);
    case L::kNamespaceImportId: return e->getNamespaceImportsWithoutAssociation(d);
    case L::kOwnedMemberId: return e->getOwnedMembersWithoutAssociation(d);
    }
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods NamespaceIntf::sIntrospectiveMethods = {
    &Single::getSingleValued,    &Single::hasSingleValued, &Single::setSingleValued, &Single::setOnlySingleValued,
    &Single::removeSingleValued, &Single::removeOnlySingleValued, &getMultiValued,   &getOnlyMultiValued,
    gProperties,                 &gSuperclass,             nullptr,                  &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
