#pragma once
// The value classes of Operation: counted handles on a Operation object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetOperationMeta();
} // namespace NSImplementation

class ImmutableOperation : public ImmutableValue<NSInterface::OperationIntf, &NSImplementation::staticGetOperationMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Operation : public MutableValue<NSInterface::OperationIntf, ImmutableOperation> {
public:
    using MutableValue::MutableValue;

    // A new operation in the model's deviant, under a fresh id or the given
    // one; the overloads with values then set the body, the language and the
    // name, in that order (isStatic keeps false).
    static Operation create(::Q5X::Model const& model);
    static Operation createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Operation create(::Q5X::Model model, ::Q5X::String body, ::Q5X::String language, ::Q5X::String name);
    static Operation createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String body,
                                  ::Q5X::String language, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
