#pragma once
// The value classes of Factory: counted handles on a Factory object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetFactoryMeta();
} // namespace NSImplementation

class ImmutableFactory : public ImmutableValue<NSInterface::FactoryIntf, &NSImplementation::staticGetFactoryMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Factory : public MutableValue<NSInterface::FactoryIntf, ImmutableFactory> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
