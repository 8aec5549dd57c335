#pragma once
// The value classes of Parameter: counted handles on a Parameter object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetParameterMeta();
} // namespace NSImplementation

class ImmutableParameter : public ImmutableValue<NSInterface::ParameterIntf, &NSImplementation::staticGetParameterMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Parameter : public MutableValue<NSInterface::ParameterIntf, ImmutableParameter> {
public:
    using MutableValue::MutableValue;

    // A new parameter in the model's deviant, under a fresh id or the given
    // one; the overloads with values then set the QID, the Type and the name,
    // in that order.
    static Parameter create(::Q5X::Model const& model);
    static Parameter createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Parameter create(::Q5X::Model model, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name);
    static Parameter createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String qid,
                                  foundation::ValueType type, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
