// Package imports: counted objects with a state per deviant; they store only what every element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Supplies the objects behind PackageImport handles by pairing an identity class with a state
// class. create and createWithId build the identity, and internal_deviationAssign fills one state
// from another. The identity is declared ahead because the state names it, while the identity's
// base takes the state as a template argument.
class PackageImportImpl;

class PackageImportDeviantImpl final : public detail::ElementState<NSInterface::PackageImportIntf> {
public:
    using Interface = NSInterface::PackageImportIntf;
    using Identity = PackageImportImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        // This class declares no fields, so the inherited copy is the whole job; a field added
        // here would need its own copy step.
        copyElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class PackageImportImpl final : public detail::LeafIdentity<PackageImportImpl, PackageImportDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.PackageImport";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutablePackageImport";
    static constexpr char const* kClassName = "PackageImportImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // The using lines keep the base overloads visible, which a same-named declaration in this
    // class would hide.
    Q5X_STATE_PAIR(NSInterface::PackageImportIntf)
};

} // namespace
} // namespace NSImplementation

PackageImport PackageImport::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::PackageImportImpl, PackageImport>(model);
}

PackageImport PackageImport::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    // The id is passed on unchanged; this function adds no rule about its range or duplicates.
    return ::Q5X::createObjectWithId<NSImplementation::PackageImportImpl, PackageImport>(model, id);
}

} // namespace Veltrane::metamodel::foundation
