#pragma once
// Named elements: name and visibility (compared before they are written),
// the client dependencies, and the namespace, which is the container when
// that is a namespace.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/foundation/VisibilityKind.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class NamedElementIntf : public ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kNameId = 1;
    static constexpr unsigned kVisibilityId = 2;
    static constexpr unsigned kClientDependencyId = 3;
    static constexpr unsigned kNamespaceId = 4;

    // The names of the named containers and this one, joined by "::".
    virtual ::Q5X::String qualifiedName(::Q5X::Deviant d) const;
    virtual ::Q5X::String qualifiedNameWithSeparator(::Q5X::Deviant d, ::Q5X::String const& separator) const;
    // Derived from the container; the setters and removers raise.
    virtual bool hasNamespace(::Q5X::Deviant d) const;
    virtual void removeNamespace(::Q5X::Deviant d);
    virtual void setNamespace(::Q5X::Deviant d, Namespace const& ns);
    virtual Namespace getNamespace(::Q5X::Deviant d) const;
    virtual void removeOnlyNamespace(::Q5X::Deviant d);
    virtual void setOnlyNamespace(::Q5X::Deviant d, Namespace const& ns);
    virtual bool hasName(::Q5X::Deviant d) const;
    virtual void removeName(::Q5X::Deviant d);
    virtual void setName(::Q5X::Deviant d, ::Q5X::String const& name);
    virtual ::Q5X::String getName(::Q5X::Deviant d) const;
    virtual bool hasVisibility(::Q5X::Deviant d) const;
    virtual void removeVisibility(::Q5X::Deviant d);
    virtual void setVisibility(::Q5X::Deviant d, VisibilityKind const& visibility);
    virtual VisibilityKind getVisibility(::Q5X::Deviant d) const;
    virtual void removeOnlyVisibility(::Q5X::Deviant d);
    virtual void setOnlyVisibility(::Q5X::Deviant d, VisibilityKind const& visibility);
    virtual SequenceOfDependency getClientDependencies(::Q5X::Deviant d);
    virtual SequenceOfDependency getClientDependenciesWithoutAssociation(::Q5X::Deviant d) const;

    using ElementIntf::getReadDeviantI;
    using ElementIntf::getWriteDeviantI;
    virtual NamedElementIntf const* getReadDeviantI(::Q5X::Deviant d, NamedElementIntf const*) const;
    virtual NamedElementIntf* getWriteDeviantI(::Q5X::Deviant d, NamedElementIntf const*) const;

    NamedElement This(::Q5X::Deviant d);
    ImmutableNamedElement This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(NamedElementIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
