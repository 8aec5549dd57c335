#pragma once
// The stored fields of the foundation's Element and NamedElement levels in a
// state (the owned comments; the name, the visibility and the client
// dependencies), and their steps of a copy. Each level derives from Base,
// the class's interface or the layers of stored fields below it.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"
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

// The Element level's step of a copy.
inline void copyElementSteps(::Veltrane::metamodel::foundation::NSInterface::ElementIntf* target, Deviant d,
                             ::Veltrane::metamodel::foundation::NSInterface::ElementIntf* source,
                             Deviant sourceDeviant)
{
    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
    copyList<&ElementIntf::getOwnedComments>(target, d, source, sourceDeviant);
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

} // namespace Q5X
