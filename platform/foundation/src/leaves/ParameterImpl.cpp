// Foundation parameters: counted objects with a state per deviant. Besides
// what every named element stores they refer to a type and may own one.
#include "ElementState.h"
#include "LeafCreation.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

using ::Q5X::Deviant;
using NSInterface::TypeIntf;

class ParameterImpl;

class ParameterDeviantImpl final : public detail::NamedElementState<NSInterface::ParameterIntf> {
public:
    using Interface = NSInterface::ParameterIntf;
    using Identity = ParameterImpl;

    ParameterDeviantImpl() = default;
    ~ParameterDeviantImpl() override
    {
        detail::replaceCounted<TypeIntf>(fOwnedType, nullptr);
        detail::replaceCounted<TypeIntf>(fType, nullptr);
    }

    Type getType(Deviant d) const override { return Type(fType, d); }
    void setType(Deviant, Type const& type) override { detail::replaceCounted(fType, type.get()); }

    bool hasOwnedType(Deviant) const override { return fHasOwnedType; }
    void removeOwnedType(Deviant) override
    {
        fHasOwnedType = false;
        detail::replaceCounted<TypeIntf>(fOwnedType, nullptr);
    }
    void setOwnedType(Deviant, Type const& type) override
    {
        detail::replaceCounted(fOwnedType, type.get());
        fHasOwnedType = fOwnedType != nullptr;
    }
    Type getOwnedType(Deviant d) const override { return Type(fOwnedType, d); }

    void internal_deviationAssign(Deviant d, ::Q5X::NSInterface::ObjectIntf* source, Deviant sourceDeviant) override
    {
        Interface* from = sourceOf(source);
        detail::attempt([&] {
            Type type = from->getType(sourceDeviant);
            type.setDeviant(d);
            if (type.get() != fType)
                setType(d, type);
        });
        detail::attempt([&] {
            if (!from->hasOwnedType(sourceDeviant)) {
                removeOwnedType(d);
                return;
            }
            Type owned = from->getOwnedType(sourceDeviant);
            owned.setDeviant(d);
            if (!fHasOwnedType || owned.get() != fOwnedType)
                setOwnedType(d, owned);
        });
        copyNamedElementFields(d, from, sourceDeviant);
    }

private:
    TypeIntf* fType = nullptr;
    TypeIntf* fOwnedType = nullptr;
    bool fHasOwnedType = false;
};

class ParameterImpl final : public detail::LeafIdentity<ParameterImpl, ParameterDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Parameter";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableParameter";
    static constexpr char const* kRootFactoryMessage = "no root deviant passed to ParameterImpl::createRootDeviation";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::NamedElementIntf)
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::TypedElementIntf)
    VELTRANE_FOUNDATION_LEAF_PAIR(NSInterface::ParameterIntf)

    void collectOwnChildren(Deviant d, std::vector<::Q5X::ClassObject>& children)
    {
        detail::attempt([&] {
            Type const owned = getOwnedType(d);
            if (!owned.isValid())
                return;
            children.emplace_back(owned);
            setOnlyOwnedType(d, Type());
        });
    }
};

} // namespace
} // namespace NSImplementation

Parameter Parameter::create(::Q5X::Model const& model)
{
    return detail::createLeaf<NSImplementation::ParameterImpl, Parameter>(model);
}

Parameter Parameter::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return detail::createLeaf<NSImplementation::ParameterImpl, Parameter>(model, id);
}

} // namespace Veltrane::metamodel::foundation
