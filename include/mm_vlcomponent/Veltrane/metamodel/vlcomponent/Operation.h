#pragma once
// The value classes of Operation: counted handles on a Operation object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

class ImmutableOperation : public ImmutableValue<NSInterface::OperationIntf, &NSImplementation::staticGetOperationMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Operation : public MutableValue<NSInterface::OperationIntf, ImmutableOperation> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
