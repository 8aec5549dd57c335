#pragma once
// The value classes of InterRateData: counted handles on a InterRateData object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetInterRateDataMeta();
} // namespace NSImplementation

class ImmutableInterRateData : public ImmutableValue<NSInterface::InterRateDataIntf, &NSImplementation::staticGetInterRateDataMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class InterRateData : public MutableValue<NSInterface::InterRateDataIntf, ImmutableInterRateData> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
