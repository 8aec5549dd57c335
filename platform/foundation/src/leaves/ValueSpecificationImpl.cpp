// Value specifications: counted objects with a state per deviant; they store only what every named element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Supplies the objects behind ValueSpecification handles. The factories create the identity class,
// whose base is given the state class to use for its deviants. The state takes its storage from
// NamedElementState and adds only the assignment that carries those fields from a source object's
// deviant into its own.
class ValueSpecificationImpl;

class ValueSpecificationDeviantImpl final : public detail::NamedElementState<NSInterface::ValueSpecificationIntf> {
public:
    using Interface = NSInterface::ValueSpecificationIntf;
    using Identity = ValueSpecificationImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        // The source arrives as a general ObjectIntf, so sourceOf turns it into what the copy
        // takes. Target and source deviants are separate arguments; swapping them would mix up the
        // two sides.
        copyNamedElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class ValueSpecificationImpl final : public detail::LeafIdentity<ValueSpecificationImpl, ValueSpecificationDeviantImpl> {
public:
    // The same text names this class in the reflective tables, so a rename has to reach both
    // places.
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.ValueSpecification";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableValueSpecification";
    static constexpr char const* kClassName = "ValueSpecificationImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::PackageableElementIntf)
    Q5X_STATE_PAIR(NSInterface::ValueSpecificationIntf)
};

} // namespace
} // namespace NSImplementation

ValueSpecification ValueSpecification::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::ValueSpecificationImpl, ValueSpecification>(model);
}

ValueSpecification ValueSpecification::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::ValueSpecificationImpl, ValueSpecification>(model, id);
}

} // namespace Veltrane::metamodel::foundation
