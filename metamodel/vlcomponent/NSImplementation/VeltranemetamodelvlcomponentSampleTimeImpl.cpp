// The SampleTime interface bodies and its identity class. The accessors
// reach the state of the asked deviant through the SampleTime level's pair
// and call it as the final state class.
#include "VeltranemetamodelvlcomponentSampleTimeImpl.h"

#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

SampleTimeImpl::~SampleTimeImpl() = default;

::Q5X::ImmutableClass SampleTimeImpl::metaClass() { return ImmutableSampleTime::MetaClass(); }

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;
using State = NSImplementation::SampleTimeDeviantImpl;

bool SampleTimeIntf::hasMode(Deviant) const { return true; }
void SampleTimeIntf::removeMode(Deviant) {}

void SampleTimeIntf::setMode(Deviant d, SampleTimeMode const& mode)
{
    if (hasMode(d) && getMode(d) == mode)
        return;
    ::Q5X::asState<State>(getWriteDeviant(d))->setMode(d, mode);
}

SampleTimeMode SampleTimeIntf::getMode(Deviant d) const { return ::Q5X::asState<State>(getReadDeviant(d))->getMode(d); }

void SampleTimeIntf::removeOnlyMode(Deviant) {}

void SampleTimeIntf::setOnlyMode(Deviant d, SampleTimeMode const& mode)
{
    if (::Q5X::asState<State>(getReadDeviant(d))->getMode(d) == mode)
        return;
    ::Q5X::asState<State>(getWriteDeviant(d))->setMode(d, mode);
}

bool SampleTimeIntf::hasPeriod(Deviant) const { return true; }
void SampleTimeIntf::removePeriod(Deviant) {}

// Compared as doubles: a NaN is never equal, so it is always written.
void SampleTimeIntf::setPeriod(Deviant d, ::Q5X::Real const& period)
{
    if (hasPeriod(d) && getPeriod(d).value() == period.value())
        return;
    ::Q5X::asState<State>(getWriteDeviant(d))->setPeriod(d, period);
}

::Q5X::Real SampleTimeIntf::getPeriod(Deviant d) const
{
    return ::Q5X::asState<State>(getReadDeviant(d))->getPeriod(d);
}

SampleTime SampleTimeIntf::This(Deviant d) { return SampleTime(this, d); }
ImmutableSampleTime SampleTimeIntf::This(Deviant d) const { return ImmutableSampleTime(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
