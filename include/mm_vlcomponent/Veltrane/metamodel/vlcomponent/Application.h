#pragma once
// The value classes of Application: counted handles on a Application object in a deviant.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Domain.h"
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

    // A new application in the model handle's deviant, under a fresh id or
    // the given one; the overloads with values then set the global
    // namespace, the domain and the name, in that order.
    static Application create(::Q5X::Model const& model);
    static Application createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
    static Application create(::Q5X::Model model, Namespace globalNamespace,
                              ::Veltrane::metamodel::foundation::Domain domain, ::Q5X::String name);
    static Application createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Namespace globalNamespace,
                                    ::Veltrane::metamodel::foundation::Domain domain, ::Q5X::String name);
};

} // namespace Veltrane::metamodel::vlcomponent
