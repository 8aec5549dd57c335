#pragma once
// The value classes of FunctionPort: counted handles on a FunctionPort object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetFunctionPortMeta();
} // namespace NSImplementation

class ImmutableFunctionPort : public ImmutableValue<NSInterface::FunctionPortIntf, &NSImplementation::staticGetFunctionPortMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class FunctionPort : public MutableValue<NSInterface::FunctionPortIntf, ImmutableFunctionPort> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
