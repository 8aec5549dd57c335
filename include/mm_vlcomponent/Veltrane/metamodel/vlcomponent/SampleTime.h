#pragma once
// The value classes of SampleTime: counted handles on a SampleTime object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

class ImmutableSampleTime : public ImmutableValue<NSInterface::SampleTimeIntf, &NSImplementation::staticGetSampleTimeMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class SampleTime : public MutableValue<NSInterface::SampleTimeIntf, ImmutableSampleTime> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
