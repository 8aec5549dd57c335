#pragma once
// The value classes of Parameter: counted handles on a Parameter object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

class ImmutableParameter : public ImmutableValue<NSInterface::ParameterIntf, &NSImplementation::staticGetParameterMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Parameter : public MutableValue<NSInterface::ParameterIntf, ImmutableParameter> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
