#pragma once
// The value classes of DataPort: counted handles on a DataPort object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"
#include "Veltrane/metamodel/foundation/ValueType.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetDataPortMeta();
} // namespace NSImplementation

class ImmutableDataPort : public ImmutableValue<NSInterface::DataPortIntf, &NSImplementation::staticGetDataPortMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class DataPort : public MutableValue<NSInterface::DataPortIntf, ImmutableDataPort> {
public:
    using MutableValue::MutableValue;

    // A new data port in the model's deviant, under a fresh id or the given
    // one; the overloads with values then set the runnable (which lists the
    // port), the sample time, the QID, the Type and the name, in that order.
    static DataPort create(::Q5X::Model const& model);
    static DataPort createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static DataPort create(::Q5X::Model model, Runnable runnable, SampleTime sampleTime, ::Q5X::String qid,
                           foundation::ValueType type, ::Q5X::String name);
    static DataPort createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Runnable runnable,
                                 SampleTime sampleTime, ::Q5X::String qid, foundation::ValueType type,
                                 ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
