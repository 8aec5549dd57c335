// Foundation parameters: counted objects with a state per deviant. Besides
// what every named element stores they refer to a type and may own one.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

using ::Q5X::Deviant;
using NSInterface::TypeIntf;

// Supplies the objects behind Parameter handles, with two separate type references in each state:
// one for the type referred to, one for the type owned. The state keeps object pointers without
// their deviant and puts the caller's deviant back on each handle it returns. Deviation assignment
// copies both references and then the named-element fields, while collectContainedSteps hands over
// the owned type and empties its slot.
class ParameterImpl;

class ParameterDeviantImpl final : public detail::NamedElementState<NSInterface::ParameterIntf> {
public:
    using Interface = NSInterface::ParameterIntf;
    using Identity = ParameterImpl;

    Type getType(Deviant d) const override { return Type(fType.get(), d); }
    // Only the pointer is stored, so a type set under one deviant and read with getType under
    // another comes back tagged with the reader's.
    void setType(Deviant, Type const& type) override { fType.set(type.get()); }

    bool hasOwnedType(Deviant) const override { return fHasOwnedType; }
    void removeOwnedType(Deviant) override
    {
        // The flag drops before the reference, so anything the release sets off already finds
        // hasOwnedType false.
        fHasOwnedType = false;
        fOwnedType.reset();
    }
    void setOwnedType(Deviant, Type const& type) override
    {
        fOwnedType.set(type.get());
        // A null handle counts as no owned type: the flag follows the pointer, so setting Type()
        // has the same outcome as removeOwnedType.
        fHasOwnedType = fOwnedType.get() != nullptr;
    }
    Type getOwnedType(Deviant d) const override { return Type(fOwnedType.get(), d); }

    void internal_deviationAssign(Deviant d, ::Q5X::NSInterface::ObjectIntf* source, Deviant sourceDeviant) override
    {
        Interface* from = sourceOf(source);
        ::Q5X::attempt([&] {
            Type type = from->getType(sourceDeviant);
            type.setDeviant(d);
            // Pointers are compared, so a different deviant alone causes no write.
            if (type.get() != fType.get())
                setType(d, type);
        });
        ::Q5X::attempt([&] {
            if (!from->hasOwnedType(sourceDeviant)) {
                removeOwnedType(d);
                // This leaves only the lambda; the named-element fields are still copied below.
                return;
            }
            Type owned = from->getOwnedType(sourceDeviant);
            owned.setDeviant(d);
            // A cleared flag forces the set; otherwise an unchanged object is skipped.
            if (!fHasOwnedType || owned.get() != fOwnedType.get())
                setOwnedType(d, owned);
        });
        copyNamedElementFields(d, from, sourceDeviant);
    }

private:
    // Declared so that the owned type is released before the type.
    ::Q5X::CountedRef<TypeIntf> fType;
    ::Q5X::CountedRef<TypeIntf> fOwnedType;
    bool fHasOwnedType = false;
};

class ParameterImpl final : public detail::LeafIdentity<ParameterImpl, ParameterDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Parameter";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableParameter";
    static constexpr char const* kClassName = "ParameterImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    Q5X_STATE_PAIR(NSInterface::NamedElementIntf)
    Q5X_STATE_PAIR(NSInterface::TypedElementIntf)
    Q5X_STATE_PAIR(NSInterface::ParameterIntf)

    void collectContainedSteps(Deviant d, std::vector<::Q5X::ClassObject>& children)
    {
        ::Q5X::attempt([&] {
            Type const owned = getOwnedType(d);
            if (!owned.isValid())
                return;
            // The child goes into the list before the slot is emptied, so a failing emplace_back
            // leaves the owned type in place.
            children.emplace_back(owned);
            setOnlyOwnedType(d, Type());
        });
    }
};

} // namespace
} // namespace NSImplementation

Parameter Parameter::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::ParameterImpl, Parameter>(model);
}

Parameter Parameter::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::ParameterImpl, Parameter>(model, id);
}

} // namespace Veltrane::metamodel::foundation
