/*
 * Default bodies for what a namespace holds: its members and its two kinds of import. Members are
 * an empty union at this level, and OperationIntf defines the same getters over its parameters.
 * Imports come from sequences kept per deviant; the non-const getters add the link back to this
 * namespace, and the const ones give the bare list.
 */
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"

#include "../views/Views.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

namespace {
// The imports' other end is their container.
constexpr unsigned kContainerId = 3;
::Q5X::IntrospectiveMethods const* containerTable() { return &::Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods; }
} // namespace

NamespaceIntf const* NamespaceIntf::getReadDeviantI(Deviant, NamespaceIntf const*) const { return nullptr; }
NamespaceIntf* NamespaceIntf::getWriteDeviantI(Deviant, NamespaceIntf const*) const { return nullptr; }

Namespace NamespaceIntf::This(Deviant d) { return Namespace(this, d); }
ImmutableNamespace NamespaceIntf::This(Deviant d) const { return ImmutableNamespace(const_cast<NamespaceIntf*>(this), d); }

// A union announced with 0 parts and finished at once, so the result has no members.
SequenceOfNamedElement NamespaceIntf::getOwnedMembers(Deviant d) { return detail::UnionBuilder<NamedElement>(d, 0).done(); }

SequenceOfNamedElement NamespaceIntf::getOwnedMembersWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<NamedElement>(d, 0).done();
}

SequenceOfElementImport NamespaceIntf::getElementImports(Deviant d)
{
    // The opposite end here is the import's container and not its owner, so id and table are both
    // those of ClassObjectIntf. The two must be changed together, since the id has its meaning
    // only within that table.
    return ::Q5X::makeAssociationSequence<ElementImport>(
        ::Q5X::makeDeviantSequence<ElementImport>(this, d, kElementImportId), kContainerId, ::Q5X::Object(This(d)),
        containerTable());
}

SequenceOfElementImport NamespaceIntf::getElementImportsWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<ElementImport>(this, d, kElementImportId);
}

SequenceOfNamespaceImport NamespaceIntf::getNamespaceImports(Deviant d)
{
    // Wrapped like the element imports. PackageIntf has its own version of this getter, which
    // gives an empty sequence instead.
    return ::Q5X::makeAssociationSequence<NamespaceImport>(
        ::Q5X::makeDeviantSequence<NamespaceImport>(this, d, kNamespaceImportId), kContainerId, ::Q5X::Object(This(d)),
        containerTable());
}

SequenceOfNamespaceImport NamespaceIntf::getNamespaceImportsWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<NamespaceImport>(this, d, kNamespaceImportId);
}

} // namespace Veltrane::metamodel::foundation::NSInterface
