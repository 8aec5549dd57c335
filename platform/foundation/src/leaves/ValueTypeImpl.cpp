// Value types: counted objects with a state per deviant; they store only what every named element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/ValueType.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Supplies the objects behind ValueType handles, built like those of Type but as a separate
// identity and state. The state derives from NamedElementState directly and not from the state of
// Type, so a field added to Type's state would not appear here. Assignment between deviants is the
// inherited field copy.
class ValueTypeImpl;

class ValueTypeDeviantImpl final : public detail::NamedElementState<NSInterface::ValueTypeIntf> {
public:
    using Interface = NSInterface::ValueTypeIntf;
    using Identity = ValueTypeImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        copyNamedElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class ValueTypeImpl final : public detail::LeafIdentity<ValueTypeImpl, ValueTypeDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.ValueType";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableValueType";
    static constexpr char const* kClassName = "ValueTypeImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // There is one pair more than for Type: a value type is also a Type, so TypeIntf comes before
    // ValueTypeIntf.
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::PackageableElementIntf)
    Q5X_STATE_PAIR(NSInterface::TypeIntf)
    Q5X_STATE_PAIR(NSInterface::ValueTypeIntf)
};

} // namespace
} // namespace NSImplementation

ValueType ValueType::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::ValueTypeImpl, ValueType>(model);
}

// Differs from create only in passing the caller's id along, unchanged.
ValueType ValueType::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::ValueTypeImpl, ValueType>(model, id);
}

} // namespace Veltrane::metamodel::foundation
