#pragma once
// The value classes of Runnable: counted handles on a Runnable object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetRunnableMeta();
} // namespace NSImplementation

class ImmutableRunnable : public ImmutableValue<NSInterface::RunnableIntf, &NSImplementation::staticGetRunnableMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Runnable : public MutableValue<NSInterface::RunnableIntf, ImmutableRunnable> {
public:
    using MutableValue::MutableValue;

    // A new runnable in the model's deviant, under a fresh id or the given
    // one; the overloads with values then set the sample time, the body, the
    // language and the name, in that order.
    static Runnable create(::Q5X::Model const& model);
    static Runnable createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Runnable create(::Q5X::Model model, SampleTime sampleTime, ::Q5X::String body, ::Q5X::String language,
                           ::Q5X::String name);
    static Runnable createWithId(::Q5X::Model model, ::Q5X::Integer const& id, SampleTime sampleTime,
                                 ::Q5X::String body, ::Q5X::String language, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
