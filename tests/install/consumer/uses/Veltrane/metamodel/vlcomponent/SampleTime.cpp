/*
 * Creates sample times by period and by id, and answers the period last written to the first, or 0
 * when a check fails.
 */
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace vlc = Veltrane::metamodel::vlcomponent;

Q5X::Real useSampleTime(Q5X::Model const& model, Q5X::Deviant d)
{
    vlc::SampleTime const fast = vlc::SampleTime::create(model, 0.001);
    vlc::SampleTime const other = vlc::SampleTime::createWithId(model, Q5X::Integer(7));
    fast->setPeriod(d, 0.002);
    fast->setMode(d, vlc::SampleTimeMode::APERIODIC);
    vlc::ImmutableSampleTime const seen = other;
    Q5X::ImmutableClass const metaclass = vlc::ImmutableSampleTime::MetaClass();
    // No mode was set on other, so it must read PERIODIC although fast is now APERIODIC.
    if (!seen.isValid() || !metaclass.isValid() || seen->getMode(d) != vlc::SampleTimeMode::PERIODIC)
        return 0;
    return fast->getPeriod(d);
}
