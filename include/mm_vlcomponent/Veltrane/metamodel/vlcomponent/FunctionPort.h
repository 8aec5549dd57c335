#pragma once
// The value classes of FunctionPort: counted handles on a FunctionPort object in a deviant.
#include "Q5X/Values.h"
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

    // A new function port in the model's deviant, under a fresh id or the
    // given one, in the model's objects and in no container's list; the
    // overloads with values then set the sample time, the body, the
    // language and the name, in that order.
    static FunctionPort create(::Q5X::Model const& model);
    static FunctionPort createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static FunctionPort create(::Q5X::Model model, SampleTime sampleTime, ::Q5X::String body,
                               ::Q5X::String language, ::Q5X::String name);
    static FunctionPort createWithId(::Q5X::Model model, ::Q5X::Integer const& id, SampleTime sampleTime,
                                     ::Q5X::String body, ::Q5X::String language, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
