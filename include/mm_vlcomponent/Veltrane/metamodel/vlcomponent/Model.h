#pragma once
// The value classes of Model: counted handles on a Model object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetModelMeta();
} // namespace NSImplementation

class ImmutableModel : public ImmutableValue<NSInterface::ModelIntf, &NSImplementation::staticGetModelMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Model : public MutableValue<NSInterface::ModelIntf, ImmutableModel> {
public:
    using MutableValue::MutableValue;

    // A new model in the model handle's deviant, under a fresh id or the
    // given one; the overloads with values then set the initialize operation
    // and the name, in that order.
    static Model create(::Q5X::Model const& model);
    static Model createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Model create(::Q5X::Model model, Operation initialize, ::Q5X::String name);
    static Model createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Operation initialize,
                              ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
