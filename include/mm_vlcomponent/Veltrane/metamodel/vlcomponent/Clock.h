#pragma once
// The value classes of Clock: counted handles on a Clock object in a deviant.
#include "Q5X/Values.h"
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

    // A new clock in the model's deviant, under a fresh id or the given one;
    // the overloads with values then set the tick size, the life span and
    // the name, in that order.
    static Clock create(::Q5X::Model const& model);
    static Clock createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Clock create(::Q5X::Model model, ::Q5X::Real tickSize, ::Q5X::Real lifeSpan, ::Q5X::String name);
    static Clock createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Real tickSize,
                              ::Q5X::Real lifeSpan, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
