#pragma once
// The value classes of Namespace: counted handles on a Namespace object in a deviant.
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
::Q5X::NSInterface::ClassIntf*& staticGetNamespaceMeta();
} // namespace NSImplementation

class ImmutableNamespace : public ImmutableValue<NSInterface::NamespaceIntf, &NSImplementation::staticGetNamespaceMeta> {
public:
    using ImmutableValue::ImmutableValue;
};

class Namespace : public MutableValue<NSInterface::NamespaceIntf, ImmutableNamespace> {
public:
    using MutableValue::MutableValue;
};

} // namespace Veltrane::metamodel::vlcomponent
