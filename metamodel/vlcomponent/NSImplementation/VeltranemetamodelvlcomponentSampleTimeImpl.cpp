// The SampleTime interface bodies and its identity class. The accessors
// reach the fields of the state of the asked deviant through the SampleTime
// level's pair.
#include "VeltranemetamodelvlcomponentSampleTimeImpl.h"

#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::SampleTimeImpl::~SampleTimeImpl() = default;

::Q5X::ImmutableClass NSImplementation::SampleTimeImpl::metaClass() { return ImmutableSampleTime::MetaClass(); }

namespace NSInterface {

using ::Q5X::Deviant;
using ::Q5X::readField;
using ::Q5X::setIfChanged;
using Values = NSImplementation::SampleTimeValues;

// A sample time has a mode in every deviant, so the answer never depends on the argument. Both
// removers below therefore have nothing to clear and leave the stored mode as it was.
bool SampleTimeIntf::hasMode(Deviant) const { return true; }
void SampleTimeIntf::removeMode(Deviant) {}
void SampleTimeIntf::setMode(Deviant d, SampleTimeMode const& v) { setIfChanged<&Values::fMode>(this, d, v); }
SampleTimeMode SampleTimeIntf::getMode(Deviant d) const { return readField<&Values::fMode>(this, d); }
void SampleTimeIntf::removeOnlyMode(Deviant) {}
// Does the same write as setMode: the mode is a plain value with no partner end, so there is no
// second side for the two setters to differ on.
void SampleTimeIntf::setOnlyMode(Deviant d, SampleTimeMode const& v) { setIfChanged<&Values::fMode>(this, d, v); }

// The period follows the mode's rule: present in every deviant, and removing it keeps the last
// value set.
bool SampleTimeIntf::hasPeriod(Deviant) const { return true; }
void SampleTimeIntf::removePeriod(Deviant) {}
void SampleTimeIntf::setPeriod(Deviant d, ::Q5X::Real const& v) { setIfChanged<&Values::fPeriod>(this, d, v); }
::Q5X::Real SampleTimeIntf::getPeriod(Deviant d) const { return readField<&Values::fPeriod>(this, d); }

// Binds the object to the asked deviant; the const overload can only hand out the immutable
// handle.
SampleTime SampleTimeIntf::This(Deviant d) { return SampleTime(this, d); }
ImmutableSampleTime SampleTimeIntf::This(Deviant d) const { return ImmutableSampleTime(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
