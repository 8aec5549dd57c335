#pragma once
// The value classes of Task: counted handles on a Task object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetTaskMeta();
} // namespace NSImplementation

class ImmutableTask : public ImmutableValue<NSInterface::TaskIntf, &NSImplementation::staticGetTaskMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Task : public MutableValue<NSInterface::TaskIntf, ImmutableTask> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
