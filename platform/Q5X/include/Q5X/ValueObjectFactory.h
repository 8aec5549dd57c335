#pragma once
// Makes value objects by type name. The value types are the four built-ins
// and every name registered as a meta type.
#include <string>

#include "BRIX/TypeInfo.h"
#include "BRIX/any.h"
#include "Q5X/Values.h"

namespace Q5X {

class ValueObjectFactory {
public:
    // create(t, a).value() equals a. Unknown types raise Q5X::Exception.
    static ValueObject create(std::string const& type, BRIX::any const& value);
    // The type's default value.
    static ValueObject create(std::string const& type);
    // The value parsed from text; unparsable text raises Q5X::Exception.
    static ValueObject createFromString(std::string const& type, String const& text);
    static bool isValueObjectType(std::string const& type);
    // Adds a value type (meta types register here too).
    static void registerValueType(std::string const& type, BRIX::TypeInfo const& info);
};

// Unboxes a value object of type T: invalid → default, not a value object →
// Q5X::Exception, another type → BRIX::bad_any_cast.
template <class T>
T unboxValue(ImmutableObject const& object, T fallback);

} // namespace Q5X

#include "Q5X/NSInterface/ValueObjectIntf.h"

namespace Q5X {

inline constexpr char const* kNotAValueObjectMessage = "object is not a value object";

template <class T>
T unboxValue(ImmutableObject const& object, T fallback)
{
    if (!object.isValid())
        return fallback;
    ImmutableValueObject boxed(object);
    if (!boxed.get())
        raiseAt("q5x/kernel/util/RefBase", 103, kNotAValueObjectMessage);
    return BRIX::any_cast<T>(boxed.get()->value());
}

} // namespace Q5X
