#pragma once
// The value classes of DataPort: counted handles on a DataPort object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetDataPortMeta();
} // namespace NSImplementation

class ImmutableDataPort : public ImmutableValue<NSInterface::DataPortIntf, &NSImplementation::staticGetDataPortMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class DataPort : public MutableValue<NSInterface::DataPortIntf, ImmutableDataPort> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
