/*
 * Holds the value types that can travel as objects. String keeps UTF-16 text and makes an
 * eight-bit copy on demand, which an assignment to it discards. Boxing goes through
 * ValueObjectFactory under the type name, unboxing through unboxValue.
 */
#include "Q5X/Values.h"

#include <cstdlib>
#include <cstring>

#include "Q5X/Utf16.h"
#include "Q5X/ValueHolders.h"
#include "Q5X/ValueObjectFactory.h"

namespace Q5X {

char const* const String::kTypeName = "Q5X.String";
char const* const Integer::kTypeName = "Q5X.Integer";
char const* const Real::kTypeName = "Q5X.Real";
char const* const Boolean::kTypeName = "Q5X.Boolean";

// A null pointer gives an empty string.
String::String(char const* text) : fText(text ? utf8ToUtf16(text) : std::u16string()) {}
String::String(std::string const& text) : fText(utf8ToUtf16(text)) {}
String::String(Object const& object) : String(unboxValue<String>(object, String())) {}

String::~String() { dropEightBit(); }

String& String::operator=(String const& o)
{
    if (this != &o) {
        // Copied before the cached bytes are dropped: if the copy throws, they still match the old
        // text.
        fText = o.fText;
        dropEightBit();
    }
    return *this;
}

String& String::operator=(String&& o) noexcept
{
    if (this != &o) {
        fText = std::move(o.fText);
        dropEightBit();
        fEightBit = o.fEightBit;
        // Ownership moves with the pointer; without this both strings would free it.
        o.fEightBit = nullptr;
    }
    return *this;
}

void String::dropEightBit() noexcept
{
    // Pairs with the malloc in c_str.
    std::free(fEightBit);
    fEightBit = nullptr;
}

std::string String::to_string() const { return utf16ToUtf8(fText); }

char const* String::c_str() const
{
    // The pointer stays valid until the string is assigned to or destroyed. A text of one "é" is 2
    // bytes in UTF-8, so 3 are allocated with the terminator.
    if (!fEightBit) {
        std::string const narrow = to_string();
        fEightBit = static_cast<char*>(std::malloc(narrow.size() + 1));
        std::memcpy(fEightBit, narrow.c_str(), narrow.size() + 1);
    }
    return fEightBit;
}

String::operator Object() const { return ValueObjectFactory::create(kTypeName, BRIX::any(*this)); }

Integer::Integer(Object const& object) : Integer(unboxValue<Integer>(object, Integer())) {}
Integer::operator Object() const { return ValueObjectFactory::create(kTypeName, BRIX::any(*this)); }

Real::Real(Object const& object) : Real(unboxValue<Real>(object, Real())) {}
Real::operator Object() const { return ValueObjectFactory::create(kTypeName, BRIX::any(*this)); }

Boolean::Boolean(Object const& object) : Boolean(unboxValue<Boolean>(object, Boolean())) {}
Boolean::operator Object() const { return ValueObjectFactory::create(kTypeName, BRIX::any(*this)); }

} // namespace Q5X
