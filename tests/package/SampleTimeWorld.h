#pragma once
// A model for the tests of the package's classes: its root deviant, a child
// deviant and the probes that show whether a deviant holds a state of its
// own of an object and whether it saved an undo snapshot.
#include <cmath>

#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace sampletimetest {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ObjectIntf;
using vlc::SampleTime;
using vlc::SampleTimeMode;

struct World {
    explicit World(bool undo = false)
        : model(standin::createModel(undo)), root(model->getRootDeviant()), child(model->createDeviant(undo))
    {
    }

    // The probes take the handle of any class. The state d holds of the
    // object itself (a marker where it has none).
    template <class H>
    static ObjectIntf* stateIn(H const& s, Deviant d)
    {
        return s->internal_getDeviation(d);
    }
    template <class H>
    static bool ownsState(H const& s, Deviant d)
    {
        ObjectIntf* held = stateIn(s, d);
        return held && held != Deviant::FallbackToRoot && held != Deviant::InvalidObject;
    }
    // The state d holds, as the class's interface.
    template <class H>
    static typename H::Interface* stateAs(H const& s, Deviant d)
    {
        using I = typename H::Interface;
        return static_cast<I*>(stateIn(s, d)->cast(I::classInfo()));
    }
    template <class H>
    static ObjectIntf* snapshotIn(H const& s, Deviant d)
    {
        return d.getSavedOldStateOfObject(s.get());
    }
    template <class H>
    bool listed(H const& s, Deviant d) const
    {
        return model->getObjects(d).contains(Q5X::ClassObject(s.get(), d));
    }

    Model model;
    Deviant root;
    Deviant child;
};

inline bool samePeriod(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace sampletimetest
