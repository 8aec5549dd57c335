#pragma once
// The stored fields of the foundation's Element and NamedElement levels in
// a leaf's state: the owned comments; the name, the visibility and the
// client dependencies.
#include "ClassObjectState.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"

namespace Veltrane::metamodel::foundation::detail {

template <class Intf>
class ElementState : public ClassObjectState<Intf> {
public:
    using Deviant = ::Q5X::Deviant;

    SequenceOfComment getOwnedComments(Deviant d) override { return SequenceOfComment(&fOwnedComments, d); }

protected:
    // The Element level's step of a copy, then the runtime's.
    void copyElementFields(Deviant d, Intf* source, Deviant sourceDeviant)
    {
        attempt([&] { copySequence(getOwnedComments(d), d, source->getOwnedComments(sourceDeviant), sourceDeviant); });
        this->copyRuntimeFields(d, source, sourceDeviant);
    }

private:
    ::Q5X::MultiIndexImpl<Comment> fOwnedComments;
};

template <class Intf>
class NamedElementState : public ElementState<Intf> {
public:
    using Deviant = ::Q5X::Deviant;

    void setName(Deviant, ::Q5X::String const& name) override { fName = name; }
    ::Q5X::String getName(Deviant) const override { return fName; }
    void setVisibility(Deviant, VisibilityKind const& visibility) override { fVisibility = visibility; }
    VisibilityKind getVisibility(Deviant) const override { return fVisibility; }
    SequenceOfDependency getClientDependencies(Deviant d) override
    {
        return SequenceOfDependency(&fClientDependencies, d);
    }

protected:
    // The NamedElement level's steps of a copy, then the Element level's.
    void copyNamedElementFields(Deviant d, Intf* source, Deviant sourceDeviant)
    {
        attempt([&] {
            ::Q5X::String const name = source->getName(sourceDeviant);
            if (name != fName)
                setName(d, name);
        });
        attempt([&] {
            VisibilityKind const visibility = source->getVisibility(sourceDeviant);
            if (visibility != fVisibility)
                setVisibility(d, visibility);
        });
        attempt([&] {
            copySequence(getClientDependencies(d), d, source->getClientDependencies(sourceDeviant), sourceDeviant);
        });
        this->copyElementFields(d, source, sourceDeviant);
    }

private:
    ::Q5X::String fName;
    VisibilityKind fVisibility;
    ::Q5X::MultiIndexImpl<Dependency> fClientDependencies;
};

} // namespace Veltrane::metamodel::foundation::detail
