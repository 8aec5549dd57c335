#pragma once
// The value classes of Namespace: counted handles on a Namespace object in a deviant.
#include "Q5X/Values.h"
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

    // A new namespace in the model handle's deviant, under a fresh id or the
    // given one; the overloads with a name then set it.
    static Namespace create(::Q5X::Model const& model);
    static Namespace createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Namespace create(::Q5X::Model model, ::Q5X::String name);
    static Namespace createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
