#pragma once
// The stored fields of the foundation's Element, NamedElement, Namespace and
// Operation levels in a state (the owned comments; the name, the visibility
// and the client dependencies; the element and namespace imports; the owned
// parameters), and their steps of a copy. Each level derives from Base,
// the class's interface or the layers of stored fields below it.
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

    // This level's step of a copy between two states of one class.
    void copyElementFieldsFrom(ElementLevel const& from, Deviant d, Deviant sourceDeviant)
    {
        copyStoredSequence(fOwnedComments, d, from.fOwnedComments, sourceDeviant);
    }

private:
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

private:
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

private:
    MultiIndexImpl<ElementImport> fElementImports;
    MultiIndexImpl<NamespaceImport> fNamespaceImports;
};

template <class Base>
class OperationLevel : public Base {
public:
    using Parameter = ::Veltrane::metamodel::foundation::Parameter;
    using SequenceOfParameter = ::Veltrane::metamodel::foundation::SequenceOfParameter;

    SequenceOfParameter getOwnedParameters(Deviant d) override { return SequenceOfParameter(&fOwnedParameters, d); }

private:
    MultiIndexImpl<Parameter> fOwnedParameters;
};

// The Element level's step of a copy.
inline void copyElementSteps(::Veltrane::metamodel::foundation::NSInterface::ElementIntf* target, Deviant d,
                             ::Veltrane::metamodel::foundation::NSInterface::ElementIntf* source,
                             Deviant sourceDeviant)
{
    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
    copyList<&ElementIntf::getOwnedComments>(target, d, source, sourceDeviant);
}

template <class S, class Intf>
[[gnu::always_inline]] inline void copyElementSteps(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyElementSteps(c.target, c.d, c.source, c.sourceDeviant);
    attempt([&] { c.exactTarget->copyElementFieldsFrom(*c.exactSource, c.d, c.sourceDeviant); });
}

// The NamedElement level's steps of a copy; the Element level's follow.
inline void copyNamedElementSteps(::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf* target, Deviant d,
                                  ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf* source,
                                  Deviant sourceDeviant)
{
    using ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf;
    copyValue<&NamedElementIntf::getName, &NamedElementIntf::setName>(target, d, source, sourceDeviant);
    copyValue<&NamedElementIntf::getVisibility, &NamedElementIntf::setVisibility>(target, d, source, sourceDeviant);
    copyList<&NamedElementIntf::getClientDependencies>(target, d, source, sourceDeviant);
}

// The foundation Operation level's step of a copy; the Namespace level's follow.
inline void copyOperationSteps(::Veltrane::metamodel::foundation::NSInterface::OperationIntf* target, Deviant d,
                               ::Veltrane::metamodel::foundation::NSInterface::OperationIntf* source,
                               Deviant sourceDeviant)
{
    using ::Veltrane::metamodel::foundation::NSInterface::OperationIntf;
    copyList<&OperationIntf::getOwnedParameters>(target, d, source, sourceDeviant);
}

// The Namespace level's steps of a copy; the NamedElement level's follow.
inline void copyNamespaceSteps(::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf* target, Deviant d,
                               ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf* source,
                               Deviant sourceDeviant)
{
    using ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf;
    copyList<&NamespaceIntf::getElementImports>(target, d, source, sourceDeviant);
    copyList<&NamespaceIntf::getNamespaceImports>(target, d, source, sourceDeviant);
}

} // namespace Q5X
