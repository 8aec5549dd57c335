#pragma once
// Namespaces: their members and their element and namespace imports.
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class NamespaceIntf : public NamedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kElementImportId = 1;
    static constexpr unsigned kNamespaceImportId = 2;
    static constexpr unsigned kOwnedMemberId = 3;

    // Empty here; classes with members answer their union.
    virtual SequenceOfNamedElement getOwnedMembers(::Q5X::Deviant d);
    virtual SequenceOfNamedElement getOwnedMembersWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfElementImport getElementImports(::Q5X::Deviant d);
    virtual SequenceOfElementImport getElementImportsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfNamespaceImport getNamespaceImports(::Q5X::Deviant d);
    virtual SequenceOfNamespaceImport getNamespaceImportsWithoutAssociation(::Q5X::Deviant d) const;

    using NamedElementIntf::getReadDeviantI;
    using NamedElementIntf::getWriteDeviantI;
    virtual NamespaceIntf const* getReadDeviantI(::Q5X::Deviant d, NamespaceIntf const*) const;
    virtual NamespaceIntf* getWriteDeviantI(::Q5X::Deviant d, NamespaceIntf const*) const;

    Namespace This(::Q5X::Deviant d);
    ImmutableNamespace This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(NamespaceIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Namespace.h"
