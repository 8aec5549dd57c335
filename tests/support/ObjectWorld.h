#pragma once
// A model for the tests of the objects of one class X: its root deviant, a
// child deviant and the probes that show whether a deviant holds a state of
// its own of an object and whether it saved an undo snapshot. The probes
// take the handle of any class.
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "kernel/util/PrimaryChain.h"

namespace testsupport {

// Where a test's calls go: the root, or the child deviant.
struct Place {
    char const* name;
    bool child;
};
inline constexpr Place kPlaces[] = {{"root", false}, {"child", true}};

template <class X>
struct ObjectWorld {
    using Handle = X;

    explicit ObjectWorld(bool undo = false)
        : model(standin::createModel(undo)), root(model->getRootDeviant()), child(model->createDeviant(undo))
    {
    }

    // The state d holds of the object itself (a marker where it has none).
    template <class H>
    static Q5X::NSInterface::ObjectIntf* stateIn(H const& h, Q5X::Deviant d)
    {
        return h->internal_getDeviation(d);
    }
    template <class H>
    static bool ownsState(H const& h, Q5X::Deviant d)
    {
        return Q5X::Deviant::isRealState(stateIn(h, d));
    }
    // The state d holds, as the class's interface.
    template <class H>
    static typename H::Interface* stateAs(H const& h, Q5X::Deviant d)
    {
        using I = typename H::Interface;
        return static_cast<I*>(stateIn(h, d)->cast(I::classInfo()));
    }
    template <class H>
    static Q5X::NSInterface::ObjectIntf* snapshotIn(H const& h, Q5X::Deviant d)
    {
        return d.getSavedOldStateOfObject(Q5X::primary(h.get()));
    }
    template <class H>
    bool listed(H const& h, Q5X::Deviant d) const
    {
        return model->getObjects(d).contains(Q5X::ClassObject(Q5X::primary(h.get()), d));
    }

    Q5X::Model model;
    Q5X::Deviant root;
    Q5X::Deviant child;
};

} // namespace testsupport
