#pragma once
// The value classes of Task: counted handles on a Task object in a deviant.
#include "Q5X/Values.h"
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

    // A new task in the model's deviant, under a fresh id or the given one;
    // the overloads with values then set the priority and the name.
    static Task create(::Q5X::Model const& model);
    static Task createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Task create(::Q5X::Model model, ::Q5X::Integer priority, ::Q5X::String name);
    static Task createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Integer priority,
                             ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
