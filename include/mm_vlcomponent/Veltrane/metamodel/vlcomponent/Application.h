#pragma once
// The value classes of Application: counted handles on a Application object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetApplicationMeta();
} // namespace NSImplementation

class ImmutableApplication : public ImmutableValue<NSInterface::ApplicationIntf, &NSImplementation::staticGetApplicationMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Application : public MutableValue<NSInterface::ApplicationIntf, ImmutableApplication> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
