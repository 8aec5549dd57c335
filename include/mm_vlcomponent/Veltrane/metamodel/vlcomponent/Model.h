#pragma once
// The value classes of Model: counted handles on a Model object in a deviant.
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
};

} // namespace Veltrane::metamodel::vlcomponent
