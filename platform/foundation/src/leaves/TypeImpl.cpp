// Types: counted objects with a state per deviant; they store only what every named element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Supplies the objects behind plain Type handles: a state class holds the data and an identity
// class is what the factories create. Each names the other, which is why the identity is declared
// first. Both sit in an unnamed namespace, so other sources reach them through handles and
// interfaces.
class TypeImpl;

class TypeDeviantImpl final : public detail::NamedElementState<NSInterface::TypeIntf> {
public:
    using Interface = NSInterface::TypeIntf;
    using Identity = TypeImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        // The inherited copy covers everything, as the state adds no fields.
        copyNamedElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class TypeImpl final : public detail::LeafIdentity<TypeImpl, TypeDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Type";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableType";
    static constexpr char const* kClassName = "TypeImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // The pairs run down the superclass chain of the reflective tables; ElementIntf, higher up,
    // has no line here.
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::PackageableElementIntf)
    Q5X_STATE_PAIR(NSInterface::TypeIntf)
};

} // namespace
} // namespace NSImplementation

Type Type::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::TypeImpl, Type>(model);
}

Type Type::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::TypeImpl, Type>(model, id);
}

} // namespace Veltrane::metamodel::foundation
