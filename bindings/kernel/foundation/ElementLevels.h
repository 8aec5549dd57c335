#pragma once
// The stored fields of the foundation's Element, NamedElement, Namespace and
// Operation levels in a state (the owned comments; the name, the visibility
// and the client dependencies; the element and namespace imports; the owned
// parameters), and their steps of a copy. Each level derives from Base,
// the class's interface or the layers of stored fields below it. The fields
// are public for the copy's steps, which name them; the interface bodies
// reach them through the accessors.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/VisibilityKind.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/Fields.h"

namespace Q5X {

template <class Base>
class ElementLevel : public Base {
public:
    using Comment = ::Veltrane::metamodel::foundation::Comment;
    using SequenceOfComment = ::Veltrane::metamodel::foundation::SequenceOfComment;

    // The embedded storage itself, not a copy; it takes no count.
    SequenceOfComment getOwnedComments(Deviant d) override { return SequenceOfComment(&fOwnedComments, d); }

    MultiIndexImpl<Comment> fOwnedComments;
};

template <class Base>
class NamedElementLevel : public Base {
public:
    using Dependency = ::Veltrane::metamodel::foundation::Dependency;
    using SequenceOfDependency = ::Veltrane::metamodel::foundation::SequenceOfDependency;
    using VisibilityKind = ::Veltrane::metamodel::foundation::VisibilityKind;

    void setName(Deviant, String const& name) override { fName = name; }
    String getName(Deviant) const override { return fName; }
    void setVisibility(Deviant, VisibilityKind const& visibility) override { fVisibility = visibility; }
    VisibilityKind getVisibility(Deviant) const override { return fVisibility; }
    SequenceOfDependency getClientDependencies(Deviant d) override
    {
        return SequenceOfDependency(&fClientDependencies, d);
    }

    String fName;
    VisibilityKind fVisibility;
    MultiIndexImpl<Dependency> fClientDependencies;
};

template <class Base>
class NamespaceLevel : public Base {
public:
    using ElementImport = ::Veltrane::metamodel::foundation::ElementImport;
    using NamespaceImport = ::Veltrane::metamodel::foundation::NamespaceImport;
    using SequenceOfElementImport = ::Veltrane::metamodel::foundation::SequenceOfElementImport;
    using SequenceOfNamespaceImport = ::Veltrane::metamodel::foundation::SequenceOfNamespaceImport;

    SequenceOfElementImport getElementImports(Deviant d) override
    {
        return SequenceOfElementImport(&fElementImports, d);
    }
    SequenceOfNamespaceImport getNamespaceImports(Deviant d) override
    {
        return SequenceOfNamespaceImport(&fNamespaceImports, d);
    }

    MultiIndexImpl<ElementImport> fElementImports;
    MultiIndexImpl<NamespaceImport> fNamespaceImports;
};

template <class Base>
class OperationLevel : public Base {
public:
    using Parameter = ::Veltrane::metamodel::foundation::Parameter;
    using SequenceOfParameter = ::Veltrane::metamodel::foundation::SequenceOfParameter;

    SequenceOfParameter getOwnedParameters(Deviant d) override { return SequenceOfParameter(&fOwnedParameters, d); }

    MultiIndexImpl<Parameter> fOwnedParameters;
};

// The levels' steps of a copy between the sides c, each over the level's
// interface and the field the state S holds.

// The Element level's step.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyElementSteps(CopySides<S, Intf> const& c)
{
    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
    copyList<&ElementIntf::getOwnedComments, &S::fOwnedComments>(c);
}

// The NamedElement level's steps; the Element level's follow.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyNamedElementSteps(CopySides<S, Intf> const& c)
{
    using ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf;
    copyValue<&NamedElementIntf::getName, &NamedElementIntf::setName, &S::fName>(c);
    copyValue<&NamedElementIntf::getVisibility, &NamedElementIntf::setVisibility, &S::fVisibility>(c);
    copyList<&NamedElementIntf::getClientDependencies, &S::fClientDependencies>(c);
}

// The foundation Operation level's step; the Namespace level's follow.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyOperationSteps(CopySides<S, Intf> const& c)
{
    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf;
    copyList<&OperationIntf::getOwnedParameters, &S::fOwnedParameters>(c);
}

// The Namespace level's steps; the NamedElement level's follow.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyNamespaceSteps(CopySides<S, Intf> const& c)
{
    using ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf;
    copyList<&NamespaceIntf::getElementImports, &S::fElementImports>(c);
    copyList<&NamespaceIntf::getNamespaceImports, &S::fNamespaceImports>(c);
}

} // namespace Q5X
