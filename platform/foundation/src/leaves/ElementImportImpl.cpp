// Element imports: counted objects with a state per deviant; they store only what every element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Breaks the circle between state and identity, each of which mentions the other.
class ElementImportImpl;

// Adds no fields, so the ElementState base holds all the data of an element import in one deviant.
class ElementImportDeviantImpl final : public detail::ElementState<NSInterface::ElementImportIntf> {
public:
    using Interface = NSInterface::ElementImportIntf;
    using Identity = ElementImportImpl;

    // The two deviants are separate arguments because the source is read in its own deviant while
    // this state is written in d.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        copyElementFields(d, sourceOf(source), sourceDeviant);
    }
};

// Passes itself as Self, which lets the shared frame work with the concrete class, and names the
// state class that goes with it.
class ElementImportImpl final : public detail::LeafIdentity<ElementImportImpl, ElementImportDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.ElementImport";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableElementImport";
    static constexpr char const* kClassName = "ElementImportImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // The pair is picked by the static type of a null pointer argument, so a call with an
    // ElementImportIntf pointer lands here and one with an ElementIntf pointer in LeafIdentity.
    Q5X_STATE_PAIR(NSInterface::ElementImportIntf)
};

} // namespace
} // namespace NSImplementation

ElementImport ElementImport::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::ElementImportImpl, ElementImport>(model);
}

ElementImport ElementImport::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::ElementImportImpl, ElementImport>(model, id);
}

} // namespace Veltrane::metamodel::foundation
