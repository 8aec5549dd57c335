#pragma once
// The value classes of DataStore: counted handles on a DataStore object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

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
};

} // namespace Veltrane::metamodel::vlcomponent
