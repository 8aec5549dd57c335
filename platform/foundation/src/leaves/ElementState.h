#pragma once
// A leaf's state: its own fields in the leaf's state class, over the stored
// fields of the Element (and NamedElement) level and the runtime's back
// references and per-state map entries. The leaves' checks report at one
// source.
#include "Q5X/NSInterface/ObjectIntf.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr ::Q5X::StateSite kLeafStateSite{
    "Veltrane/metamodel/foundation/NSImplementation/NSDeviant/LeafState", 60, 61, 62, 63, 110, 120};

template <class Intf>
class ElementState : public ::Q5X::ElementLevel<::Q5X::StateBase<Intf, kLeafStateSite>> {
protected:
    using Deviant = ::Q5X::Deviant;

    static Intf* sourceOf(::Q5X::NSInterface::ObjectIntf* source)
    {
        return ::Q5X::sourceOf<Intf>(source, kLeafStateSite);
    }

    // The Element level's step of a copy, then the runtime's. A leaf's copy
    // takes the accessors: the steps name this layer's fields only.
    void copyElementFields(Deviant d, Intf* source, Deviant sourceDeviant)
    {
        auto const copy = ::Q5X::accessorSides<ElementState>(static_cast<Intf*>(this), d, source, sourceDeviant);
        ::Q5X::copyElementSteps(copy);
        ::Q5X::copyRuntimeSteps(copy);
    }
};

template <class Intf>
class NamedElementState : public ::Q5X::NamedElementLevel<ElementState<Intf>> {
protected:
    using Deviant = ::Q5X::Deviant;

    // The NamedElement level's steps of a copy, then the Element level's.
    void copyNamedElementFields(Deviant d, Intf* source, Deviant sourceDeviant)
    {
        ::Q5X::copyNamedElementSteps(
            ::Q5X::accessorSides<NamedElementState>(static_cast<Intf*>(this), d, source, sourceDeviant));
        this->copyElementFields(d, source, sourceDeviant);
    }
};

} // namespace Veltrane::metamodel::foundation::detail
