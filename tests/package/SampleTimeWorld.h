#pragma once
// A model for the sample-time tests: its root deviant, a child deviant and
// the probes that show whether a deviant holds a state of its own and
// whether it saved an undo snapshot.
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

    // The state d holds of the object itself (a marker where it has none).
    static ObjectIntf* stateIn(SampleTime const& s, Deviant d) { return s->internal_getDeviation(d); }
    static bool ownsState(SampleTime const& s, Deviant d)
    {
        ObjectIntf* held = stateIn(s, d);
        return held && held != Deviant::FallbackToRoot && held != Deviant::InvalidObject;
    }
    // The state d holds, as the class's interface.
    static vlc::NSInterface::SampleTimeIntf* stateAs(SampleTime const& s, Deviant d)
    {
        ObjectIntf* held = stateIn(s, d);
        return static_cast<vlc::NSInterface::SampleTimeIntf*>(
            held->cast(vlc::NSInterface::SampleTimeIntf::classInfo()));
    }
    static ObjectIntf* snapshotIn(SampleTime const& s, Deviant d) { return d.getSavedOldStateOfObject(s.get()); }
    bool listed(SampleTime const& s, Deviant d) const { return model->getObjects(d).contains(Q5X::ClassObject(s.get(), d)); }

    Model model;
    Deviant root;
    Deviant child;
};

inline bool samePeriod(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace sampletimetest
