#pragma once
// The value classes of DataStore: counted handles on a DataStore object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"
#include "Veltrane/metamodel/foundation/ValueType.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetDataStoreMeta();
} // namespace NSImplementation

class ImmutableDataStore : public ImmutableValue<NSInterface::DataStoreIntf, &NSImplementation::staticGetDataStoreMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class DataStore : public MutableValue<NSInterface::DataStoreIntf, ImmutableDataStore> {
public:
    using MutableValue::MutableValue;

    // A new data store in the model's deviant, under a fresh id or the given
    // one; the overloads with values then set the QID, the Type and the
    // name, in that order.
    static DataStore create(::Q5X::Model const& model);
    static DataStore createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static DataStore create(::Q5X::Model model, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name);
    static DataStore createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String qid,
                                  foundation::ValueType type, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
