#pragma once
// The value classes of VLDataAttribute: counted handles on a VLDataAttribute object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetVLDataAttributeMeta();
} // namespace NSImplementation

class ImmutableVLDataAttribute : public ImmutableValue<NSInterface::VLDataAttributeIntf, &NSImplementation::staticGetVLDataAttributeMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class VLDataAttribute : public MutableValue<NSInterface::VLDataAttributeIntf, ImmutableVLDataAttribute> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
