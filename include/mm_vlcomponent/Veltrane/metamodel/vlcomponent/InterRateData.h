#pragma once
// The value classes of InterRateData: counted handles on a InterRateData object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"
#include "Veltrane/metamodel/foundation/ValueType.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetInterRateDataMeta();
} // namespace NSImplementation

class ImmutableInterRateData : public ImmutableValue<NSInterface::InterRateDataIntf, &NSImplementation::staticGetInterRateDataMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class InterRateData : public MutableValue<NSInterface::InterRateDataIntf, ImmutableInterRateData> {
public:
    using MutableValue::MutableValue;

    // A new inter-rate data in the model's deviant, under a fresh id or the
    // given one; the overloads with values then set the reader and the
    // writer (which list it), the QID, the Type and the name, in that order.
    static InterRateData create(::Q5X::Model const& model);
    static InterRateData createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static InterRateData create(::Q5X::Model model, Runnable readerGroup, Runnable writerGroup, ::Q5X::String qid,
                                foundation::ValueType type, ::Q5X::String name);
    static InterRateData createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Runnable readerGroup,
                                      Runnable writerGroup, ::Q5X::String qid, foundation::ValueType type,
                                      ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
