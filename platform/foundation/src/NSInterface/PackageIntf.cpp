/*
 * Default bodies for a package: what it contains, what it imports and where it is nested. Packaged
 * elements are a stored list with an owner end, and package imports are a stored list without one.
 * Owned types and nested packages are empty unions at this level, and namespace imports are empty
 * by rule. The nesting package is read from the container, so it changes only when the container
 * does. A group of operations shared between the bases is passed on to NamespaceIntf.
 */
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"

#include "../StateAccess.h"
#include "../views/Views.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/Package.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/PackageableElement.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using detail::readStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/PackageIntf";
// Shared text of the four nesting mutators below.
constexpr char const* kDerivedNesting = "the nesting package of a package is its container; change the container";

// The container as the read state of this level holds it.
ClassObject containerOf(PackageIntf const* self, Deviant d, int line)
{
    // The state is viewed as its NamespaceIntf base first, so the container is asked for through
    // that base. The line number comes from the caller, so that each use passes its own to the
    // state access.
    NamespaceIntf const* state = readStateOf(self, d, kSource, line);
    return state->getContainerQ5X(d);
}
} // namespace

// Both tables run the first base's body on the object's start.
#define VELTRANE_FOUNDATION_DEFINE_SHARED(result, name, parameters, arguments, qualifiers) \
    result PackageIntf::name parameters qualifiers { return NamespaceIntf::name arguments; }
// Makes one forwarding body for each entry of the list. The base is named in the call, which
// switches virtual dispatch off; without that the call would come straight back to the same body
// and never end.
VELTRANE_FOUNDATION_SHARED_OPERATIONS(VELTRANE_FOUNDATION_DEFINE_SHARED)
#undef VELTRANE_FOUNDATION_DEFINE_SHARED

PackageIntf const* PackageIntf::getReadDeviantI(Deviant, PackageIntf const*) const { return nullptr; }
PackageIntf* PackageIntf::getWriteDeviantI(Deviant, PackageIntf const*) const { return nullptr; }

Package PackageIntf::This(Deviant d) { return Package(this, d); }
// The cast only serves to build the handle, whose Immutable type keeps the package read-only.
ImmutablePackage PackageIntf::This(Deviant d) const { return ImmutablePackage(const_cast<PackageIntf*>(this), d); }

::Q5X::String PackageIntf::toString() const { return ::Q5X::String(getVexoName(false)); }
::Q5X::ImmutableClass PackageIntf::getMetaType() const { return getMetaClass(); }

// Never the state: a package keeps no namespace imports.
SequenceOfNamespaceImport PackageIntf::getNamespaceImports(Deviant d) { return detail::emptySequence<NamespaceImport>(d); }
// Both forms must stay empty together; the version in NamespaceIntf would read the list stored
// under kNamespaceImportId.
SequenceOfNamespaceImport PackageIntf::getNamespaceImportsWithoutAssociation(Deviant d) const
{
    return detail::emptySequence<NamespaceImport>(d);
}

// No parts are announced and none added, so the result is empty whatever the package contains.
SequenceOfType PackageIntf::getOwnedTypes(Deviant d) { return detail::UnionBuilder<Type>(d, 0).done(); }
SequenceOfType PackageIntf::getOwnedTypesWithoutAssociation(Deviant d) const { return detail::UnionBuilder<Type>(d, 0).done(); }
// Empty in the same way as the types: the packaged elements are not searched for packages here.
SequenceOfPackage PackageIntf::getNestedPackages(Deviant d) { return detail::UnionBuilder<Package>(d, 0).done(); }
SequenceOfPackage PackageIntf::getNestedPackagesWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<Package>(d, 0).done();
}

bool PackageIntf::hasNestingPackage(Deviant d) const
{
    // False for a package without a container and for one whose container is of another class;
    // only a container that casts to a package counts.
    ClassObject const container = containerOf(this, d, 62);
    return container.get() && container.get()->cast(PackageIntf::classInfo());
}

// The container is handed to the Package handle without a class test here; hasNestingPackage is
// the call that makes one.
Package PackageIntf::getNestingPackage(Deviant d) const { return Package(containerOf(this, d, 68)); }

// The four mutators raise at once and change nothing; a package is moved by changing its
// container.
void PackageIntf::setNestingPackage(Deviant, Package const&) { ::Q5X::raiseAt(kSource, 70, kDerivedNesting); }
void PackageIntf::setOnlyNestingPackage(Deviant, Package const&) { ::Q5X::raiseAt(kSource, 71, kDerivedNesting); }
void PackageIntf::removeNestingPackage(Deviant) { ::Q5X::raiseAt(kSource, 72, kDerivedNesting); }
void PackageIntf::removeOnlyNestingPackage(Deviant) { ::Q5X::raiseAt(kSource, 73, kDerivedNesting); }

SequenceOfPackageableElement PackageIntf::getPackagedElements(Deviant d)
{
    // The opposite end is the owner declared by ElementIntf, so the id and the table both come
    // from that class, with this package as the owner object.
    return ::Q5X::makeAssociationSequence<PackageableElement>(
        ::Q5X::makeDeviantSequence<PackageableElement>(this, d, kPackagedElementId), ElementIntf::kOwnerId,
        ::Q5X::Object(This(d)), &ElementIntf::sIntrospectiveMethods);
}

SequenceOfPackageableElement PackageIntf::getPackagedElementsWithoutAssociation(Deviant d) const
{
    // The same stored list as in getPackagedElements, under the same id, but with no owner end
    // attached.
    return ::Q5X::makeDeviantSequence<PackageableElement>(this, d, kPackagedElementId);
}

SequenceOfPackageImport PackageIntf::getPackageImports(Deviant d)
{
    // Unlike the packaged elements, and unlike the element imports of a namespace, this list names
    // no opposite end even in its non-const form.
    return ::Q5X::makeDeviantSequence<PackageImport>(this, d, kPackageImportId);
}

SequenceOfPackageImport PackageIntf::getPackageImportsWithoutAssociation(Deviant d) const
{
    // With no association to drop, this reads the list just as getPackageImports does.
    return ::Q5X::makeDeviantSequence<PackageImport>(this, d, kPackageImportId);
}

} // namespace Veltrane::metamodel::foundation::NSInterface
