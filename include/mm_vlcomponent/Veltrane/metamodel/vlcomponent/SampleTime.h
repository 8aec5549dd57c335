#pragma once
// The value classes of SampleTime: counted handles on a SampleTime object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetSampleTimeMeta();
} // namespace NSImplementation

class ImmutableSampleTime : public ImmutableValue<NSInterface::SampleTimeIntf, &NSImplementation::staticGetSampleTimeMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class SampleTime : public MutableValue<NSInterface::SampleTimeIntf, ImmutableSampleTime> {
public:
    using MutableValue::MutableValue;

    // A new sample time in the model's deviant, under a fresh id or the
    // given one; the overloads with a period then set it.
    static SampleTime create(::Q5X::Model const& model);
    static SampleTime createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static SampleTime create(::Q5X::Model model, ::Q5X::Real period);
    static SampleTime createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Real period);
};

} // namespace Veltrane::metamodel::vlcomponent
