#pragma once
// The value classes of Runnable: counted handles on a Runnable object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetRunnableMeta();
} // namespace NSImplementation

class ImmutableRunnable : public ImmutableValue<NSInterface::RunnableIntf, &NSImplementation::staticGetRunnableMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Runnable : public MutableValue<NSInterface::RunnableIntf, ImmutableRunnable> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
