#pragma once
// The value classes of Clock: counted handles on a Clock object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetClockMeta();
} // namespace NSImplementation

class ImmutableClock : public ImmutableValue<NSInterface::ClockIntf, &NSImplementation::staticGetClockMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Clock : public MutableValue<NSInterface::ClockIntf, ImmutableClock> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
