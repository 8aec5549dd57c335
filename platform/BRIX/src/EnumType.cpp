/*
 * Converts enum values to and from text by way of their int keys, with fLiterals as the map from
 * key to literal. The byte and UTF-16 forms check their encoding and then go through the string
 * form. Comparisons work on the ints, so the order is that of the keys and not of the literals.
 */
#include "BRIX/EnumType.h"

#include "BRIX/Utf.h"

#include <charconv>
#include <system_error>

namespace BRIX {
namespace {

// Reads the decimal text that convertToString gives an int without a literal.
bool parseUnnamedValue(std::string const& text, std::map<int, std::string> const& literals, int& value)
{
    char const* const end = text.data() + text.size();
    auto const [stop, error] = std::from_chars(text.data(), end, value);
    // Printing the value again must give the same text, so "007" is refused although it reads as
    // 7. A value that has a literal is refused too: it can be read only by that literal.
    return error == std::errc() && stop == end && !text.empty() && std::to_string(value) == text
        && literals.find(value) == literals.end();
}

} // namespace

EnumType::~EnumType() = default;

any EnumType::convertFromString(std::string const& text) const
{
    // The scan runs in key order, so if two keys share a literal the smaller one is answered.
    for (auto const& [key, literal] : fLiterals)
        if (literal == text)
            return convertFromInt(key);
    // Decimal text is accepted back so that a value without literal survives
    // a round trip through text.
    int value = 0;
    if (parseUnnamedValue(text, fLiterals, value))
        return convertFromInt(value);
    return any();
}

std::string EnumType::convertToString(any const& value) const
{
    int const key = convertToInt(value);
    auto const found = fLiterals.find(key);
    return found != fLiterals.end() ? found->second : std::to_string(key);
}

any EnumType::convertFromByteArray(std::vector<unsigned char> const& bytes) const
{
    std::string const text(bytes.begin(), bytes.end());
    return utf::isValidUtf8(text) ? convertFromString(text) : any();
}

std::vector<unsigned char> EnumType::convertToByteArray(any const& value) const
{
    return utf::bytesOf(convertToString(value));
}

any EnumType::convertFromUString(std::u16string const& text) const
{
    std::string narrow;
    return utf::toUtf8(text, narrow) ? convertFromString(narrow) : any();
}

std::u16string EnumType::convertToUString(any const& value) const
{
    return utf::utf16Of(convertToString(value));
}

any EnumType::defaultConstruct() const
{
    // The smallest key is the default, which need not be 0.
    return fLiterals.empty() ? any() : convertFromInt(fLiterals.begin()->first);
}

bool EnumType::isEqualTo(any const& left, any const& right) const
{
    return convertToInt(left) == convertToInt(right);
}

bool EnumType::isLessThan(any const& left, any const& right) const
{
    return convertToInt(left) < convertToInt(right);
}

} // namespace BRIX
