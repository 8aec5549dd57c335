// Types: counted objects with a state per deviant; they store only what every named element stores.
#include "ElementState.h"
#include "LeafCreation.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

class TypeImpl;

class TypeDeviantImpl final : public detail::NamedElementState<NSInterface::TypeIntf> {
public:
    using Interface = NSInterface::TypeIntf;
    using Identity = TypeImpl;

    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        copyNamedElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class TypeImpl final : public detail::LeafIdentity<TypeImpl, TypeDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Type";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableType";
    static constexpr char const* kRootFactoryMessage = "no root deviant passed to TypeImpl::createRootDeviation";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::NamedElementIntf)
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::PackageableElementIntf)
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::TypeIntf)
};

} // namespace
} // namespace NSImplementation

Type Type::create(::Q5X::Model const& model)
{
    return detail::createLeaf<NSImplementation::TypeImpl, Type>(model);
}

Type Type::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return detail::createLeaf<NSImplementation::TypeImpl, Type>(model, id);
}

} // namespace Veltrane::metamodel::foundation
