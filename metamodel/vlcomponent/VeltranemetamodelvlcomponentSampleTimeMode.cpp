/*
 * Converts a sample time mode to and from boxed value objects, text and BRIX anys. The literal map
 * is filled on first use and copied into one shared enumeration type, which re-keys it by int.
 * Text conversion goes through that type, which comes back to the int hooks specialized at the
 * end. Boxing wraps the mode in an any under its type name, and unboxing reads that any back.
 */
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

#include "BRIX/Type.h"
#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/TypeInfoRegistry.h"
#include "Q5X/ValueObjectFactory.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {

constexpr char const* kSource = "Veltrane/metamodel/vlcomponent/VeltranemetamodelvlcomponentSampleTimeMode";
constexpr char const* kMissingValue =
    "Internal assertion without a message detected in FTL generated code! Please fix me asap";

// The filled flag of the literal map: a plain byte, false at load.
bool sLiteralsFilled = false;

std::map<SampleTimeMode, std::string>& literalMap()
{
    // Built on the first call, so static initializers of other sources can use it too.
    static std::map<SampleTimeMode, std::string> literals;
    return literals;
}

SampleTimeMode unbox(Q5X::NSInterface::ValueObjectIntf const* boxed)
{
    BRIX::any const value = boxed->value();
    // A box that holds another type raises BRIX::bad_any_cast here.
    return BRIX::any_cast<SampleTimeMode>(value);
}

// A valid object as a value object; a valid object that is none raises.
Q5X::ValueObject asValueObject(Q5X::ImmutableObject const& object, int line)
{
    // The cast gives an empty handle when the object is no value object. The line argument only
    // labels the assertion site, so 31 and 50 tell the two callers apart.
    Q5X::ValueObject boxed(Q5X::handle_cast<Q5X::ValueObject>(object));
    if (!boxed.get()) {
        Q5X::LocalAsserter site{kSource, line, ""};
        site = Q5X::Asserter::Make<Q5X::Exception>(false, kMissingValue);
    }
    return boxed;
}

} // namespace

SampleTimeMode::SampleTimeMode(Q5X::ValueObject const& value)
{
    // An empty handle is accepted and leaves fValue as the class initializes it.
    if (value.get())
        fValue = unbox(value.operator->()).fValue;
}

SampleTimeMode::SampleTimeMode(Q5X::ImmutableValueObject const& value)
{
    if (value.get())
        fValue = unbox(value.operator->()).fValue;
}

SampleTimeMode::SampleTimeMode(Q5X::Object const& object)
{
    // An invalid object counts as no value and does not raise, unlike a valid object of the wrong
    // kind.
    if (!object.isValid())
        return;
    Q5X::ValueObject const boxed = asValueObject(object, 31);
    fValue = unbox(boxed.get()).fValue;
}

SampleTimeMode::SampleTimeMode(Q5X::ImmutableObject const& object)
{
    if (!object.isValid())
        return;
    Q5X::ValueObject const boxed = asValueObject(object, 50);
    fValue = unbox(boxed.get()).fValue;
}

std::string SampleTimeMode::getTypeName() { return "Veltrane.metamodel.vlcomponent.SampleTimeMode"; }

Q5X::ImmutableDataType SampleTimeMode::MetaDataType() { return Q5X::TypeInfoRegistry::getMetaType(getTypeName()); }

Q5X::ImmutableDataType SampleTimeMode::getMetaDataType() const { return MetaDataType(); }

std::map<SampleTimeMode, std::string> SampleTimeMode::getLiterals()
{
    std::map<SampleTimeMode, std::string>& literals = literalMap();
    if (!sLiteralsFilled) {
        literals.emplace(PERIODIC, "PERIODIC");
        literals.emplace(APERIODIC, "APERIODIC");
        literals.emplace(CONSTANT, "CONSTANT");
        literals.emplace(CONTINUOUS, "CONTINUOUS");
        literals.emplace(INHERITED, "INHERITED");
        // Set last: if an emplace throws, the next call fills the map again, and emplace skips the
        // keys already there.
        sLiteralsFilled = true;
    }
    // Returned by value, so callers cannot change the shared map.
    return literals;
}

BRIX::TypeInfo const& SampleTimeMode::getTypeInfo()
{
    static BRIX::TypeInfo const info = BRIX::SpecificEnumType<SampleTimeMode>::Create(getLiterals());
    return info;
}

Q5X::String SampleTimeMode::toString() const
{
    // For PERIODIC, convertToInt gives its int and the type's literals map that int to "PERIODIC".
    return Q5X::String(getTypeInfo().type()->convertToString(BRIX::any(*this)));
}

SampleTimeMode SampleTimeMode::fromString(std::string const& text)
{
    return BRIX::any_cast<SampleTimeMode>(getTypeInfo().type()->convertFromString(text));
}

SampleTimeMode::operator Q5X::ValueObject() const
{
    // Boxed under the same name that MetaDataType looks up, so the two must stay in step.
    return Q5X::ValueObjectFactory::create(getTypeName(), BRIX::any(*this));
}

SampleTimeMode::operator Q5X::Object() const { return Q5X::Object(Q5X::ValueObject(*this)); }

} // namespace Veltrane::metamodel::vlcomponent

namespace BRIX {

template <> TypeInfo any::holder<VlcSampleTimeMode>::type() const { return VlcSampleTimeMode::getTypeInfo(); }

template <> bool any::holder<VlcSampleTimeMode>::equals(placeholder const* other) const
{
    // The type check must come first, as it makes the static_cast below valid. Null or another
    // held type compares unequal.
    if (!other || !any::sameType(*other, typeid(any::holder<VlcSampleTimeMode>)))
        return false;
    return static_cast<any::holder<VlcSampleTimeMode> const*>(other)->held == held;
}

template <> bool SpecificEnumType<VlcSampleTimeMode>::isValid(any const& value) const
{
    // Tests only the held type; the value is not looked up among the literals.
    return value.isa<VlcSampleTimeMode>();
}

template <> Type* SpecificEnumType<VlcSampleTimeMode>::clone() const
{
    auto* copy = new SpecificEnumType<VlcSampleTimeMode>();
    // The copy gets its own literal map, and the caller owns the new type.
    copy->fLiterals = fLiterals;
    return copy;
}

template <> SpecificEnumType<VlcSampleTimeMode>::~SpecificEnumType() = default;

template <> int SpecificEnumType<VlcSampleTimeMode>::convertToInt(any const& value) const
{
    return any_cast<VlcSampleTimeMode>(value).value();
}

template <> any SpecificEnumType<VlcSampleTimeMode>::convertFromInt(int value) const
{
    return any(VlcSampleTimeMode(value));
}

template <>
TypeInfo SpecificEnumType<VlcSampleTimeMode>::Create(std::map<VlcSampleTimeMode, std::string> const& literals)
{
    auto* type = new SpecificEnumType<VlcSampleTimeMode>();
    // Keys change from modes to plain ints, the form EnumType works with.
    for (auto const& entry : literals)
        type->fLiterals.emplace(static_cast<int>(entry.first.value()), entry.second);
    // Hands over ownership of the type, which gets the Enum kind because it derives from EnumType.
    return Type::CreateTypeInfo(type);
}

} // namespace BRIX
