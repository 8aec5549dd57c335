// Namespace imports: counted objects with a state per deviant; they store only what every element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// The alias in the state class needs this name; the definition has to wait until the state is
// complete.
class NamespaceImportImpl;

// Everything stored for a namespace import in one deviant comes from ElementState; this class only
// supplies the copy.
class NamespaceImportDeviantImpl final : public detail::ElementState<NSInterface::NamespaceImportIntf> {
public:
    using Interface = NSInterface::NamespaceImportIntf;
    using Identity = NamespaceImportImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        // sourceOf turns the general object pointer into a NamespaceImportIntf, the type
        // copyElementFields needs to read the source through its accessors.
        copyElementFields(d, sourceOf(source), sourceDeviant);
    }
};

// Also inherits LeafFaults through LeafIdentity, so each instance adds one to the live count until
// it is destroyed.
class NamespaceImportImpl final : public detail::LeafIdentity<NamespaceImportImpl, NamespaceImportDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.NamespaceImport";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableNamespaceImport";
    static constexpr char const* kClassName = "NamespaceImportImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // Without the using lines above, this declaration would hide the ElementIntf pair and the
    // frame's overloads.
    Q5X_STATE_PAIR(NSInterface::NamespaceImportIntf)
};

} // namespace
} // namespace NSImplementation

NamespaceImport NamespaceImport::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::NamespaceImportImpl, NamespaceImport>(model);
}

// The id is handed on as given; this function does not check it or replace it.
NamespaceImport NamespaceImport::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::NamespaceImportImpl, NamespaceImport>(model, id);
}

} // namespace Veltrane::metamodel::foundation
