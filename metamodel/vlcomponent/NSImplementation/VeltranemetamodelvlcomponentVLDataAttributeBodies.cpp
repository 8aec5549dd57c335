// The VLDataAttribute interface bodies, shared by every data attribute: the
// QID attribute, the one-way Type reference, and the foundation's type
// operations answered through Type. They reach the state through the data
// attribute level's pair.
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/VLDataAttribute.h"
#include "kernel/bodies/OneWayReference.h"
#include "kernel/deviant/Fields.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

using ::Q5X::Deviant;
using ::Q5X::String;
using ValueType = ::Veltrane::metamodel::foundation::ValueType;
using Type = ::Veltrane::metamodel::foundation::Type;

namespace {
using V = VLDataAttributeIntf;
using TypeReference = ::Q5X::OneWayReference<
    &V::hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type, &V::getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
    &V::setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type, &V::removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type,
    &V::removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type, &V::sIntrospectiveMethods,
    V::kVLDataAttributeTypeId>;
} // namespace

// The QID counts as present even when its string is empty, so removal is a no-op; a caller that
// wants it blank has to set an empty string.
bool VLDataAttributeIntf::hasQID(Deviant) const { return true; }
void VLDataAttributeIntf::removeQID(Deviant) {}

void VLDataAttributeIntf::setQID(Deviant d, String const& qid)
{
    ::Q5X::setIfChangedVia<&VLDataAttributeIntf::getQID, &VLDataAttributeIntf::setQID>(this, d, qid);
}

// The call goes to the state object chosen for this deviant, not back to this interface body,
// although both methods have the same name.
String VLDataAttributeIntf::getQID(Deviant d) const { return getReadDeviant(d)->getQID(d); }

// This and the next five accessors only forward to TypeReference, which is itself built from
// member pointers to four of them, the get and the two removes included. A changed signature here
// must therefore still fit that alias.
bool VLDataAttributeIntf::hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d) const
{
    return TypeReference::has(this, d);
}
void VLDataAttributeIntf::removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d)
{
    TypeReference::remove(this, d);
}
void VLDataAttributeIntf::setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d, ValueType const& type)
{
    TypeReference::set(this, d, type);
}
ValueType VLDataAttributeIntf::getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d) const
{
    return TypeReference::get(this, d);
}
void VLDataAttributeIntf::removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d)
{
    TypeReference::removeOnly(this, d);
}
void VLDataAttributeIntf::setOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d, ValueType const& type)
{
    TypeReference::setOnly(this, d, type);
}

// The foundation's type operations, each a virtual call on the object.
bool VLDataAttributeIntf::hasType(Deviant d) const { return hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }
void VLDataAttributeIntf::removeType(Deviant d) { removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }
void VLDataAttributeIntf::removeOnlyType(Deviant d) { removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }

// The stored reference is a value type; callers of the foundation's operation expect its general
// Type, so the handle is converted on the way out.
Type VLDataAttributeIntf::getType(Deviant d) const
{
    return castToFoundationType(getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d));
}

// A type that is no value type converts to an empty handle, which removes.
void VLDataAttributeIntf::setType(Deviant d, Type const& type)
{
    setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, castToValueType(type));
}

// Writes only on a real change, judged by object identity. With type A stored, passing A does
// nothing, while passing B, or passing A when nothing is stored, goes on to the one-sided setter.
void VLDataAttributeIntf::setOnlyType(Deviant d, Type const& type)
{
    // An empty handle names no object to compare or convert, so it is treated as a removal and
    // returns before the comparison.
    if (!type.isValid()) {
        removeType(d);
        return;
    }
    // Read from the state as a foundation Type, so that both sides of the comparison have the same
    // handle type and the argument needs no conversion first.
    Type const current = getReadDeviant(d)->getType(d);
    // The validity test must stay first: it keeps an empty current handle out of the pointer
    // comparison.
    if (!current.isValid() || current.get() != type.get())
        setOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, castToValueType(type));
}

VLDataAttribute VLDataAttributeIntf::This(Deviant d) { return VLDataAttribute(this, d); }
ImmutableVLDataAttribute VLDataAttributeIntf::This(Deviant d) const { return ImmutableVLDataAttribute(this, d); }

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
