/*
 * Supplies the names, text forms, type infos and equality of the built-in values int, double, bool
 * and std::string. A holder asked for its type gets the one info shared by its value type, whose
 * BuiltinType calls the BuiltinText functions here for text and, through that text, for bytes and
 * UTF-16. Numbers are read with from_chars, so parsing does not depend on the locale.
 */
#include "BuiltinType.h"

#include <charconv>
#include <system_error>

namespace BRIX {
namespace {

template<class T>
bool parseNumber(std::string const& text, T& value)
{
    char const* const end = text.data() + text.size();
    // from_chars takes no leading blanks or plus sign and stops at the first character it cannot
    // use: "12x" gives 12 with stop at the x, so the test against end refuses it. A number out of
    // range for T comes back as an error.
    auto const [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

template<class T>
TypeInfo const& builtinTypeInfo()
{
    // Built on first use and then kept; the info owns the new type, and holders hand out copies
    // that share it.
    static TypeInfo const info = Type::CreateTypeInfo(new BuiltinType<T>());
    return info;
}

template<class T>
bool holds(any::placeholder const* other, T const& value)
{
    // The dynamic type must match before the cast below, so an int 1 and a double 1.0 are unequal.
    if (!other || !any::sameType(*other, typeid(any::holder<T>)))
        return false;
    return static_cast<any::holder<T> const*>(other)->held == value;
}

} // namespace

template<> char const* BuiltinText<int>::name() { return "int"; }
template<> std::string BuiltinText<int>::format(int const& value) { return std::to_string(value); }
template<> bool BuiltinText<int>::parse(std::string const& text, int& value)
{
    return parseNumber(text, value);
}

template<> char const* BuiltinText<double>::name() { return "double"; }
template<> std::string BuiltinText<double>::format(double const& value)
{
    // Shortest text that reads back to the same double.
    char buffer[32];
    auto const result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating NUL, so the string has to end at result.ptr.
    return std::string(buffer, result.ptr);
}
template<> bool BuiltinText<double>::parse(std::string const& text, double& value)
{
    return parseNumber(text, value);
}

template<> char const* BuiltinText<bool>::name() { return "bool"; }
template<> std::string BuiltinText<bool>::format(bool const& value) { return value ? "true" : "false"; }
template<> bool BuiltinText<bool>::parse(std::string const& text, bool& value)
{
    if (text == "true" || text == "false") {
        value = text == "true";
        return true;
    }
    return false;
}

template<> char const* BuiltinText<std::string>::name() { return "string"; }
template<> std::string BuiltinText<std::string>::format(std::string const& value) { return value; }
template<> bool BuiltinText<std::string>::parse(std::string const& text, std::string& value)
{
    value = text;
    return true;
}

template<> TypeInfo any::holder<int>::type() const { return builtinTypeInfo<int>(); }
template<> bool any::holder<int>::equals(placeholder const* other) const { return holds(other, held); }
template<> TypeInfo any::holder<double>::type() const { return builtinTypeInfo<double>(); }
template<> bool any::holder<double>::equals(placeholder const* other) const { return holds(other, held); }
template<> TypeInfo any::holder<bool>::type() const { return builtinTypeInfo<bool>(); }
template<> bool any::holder<bool>::equals(placeholder const* other) const { return holds(other, held); }
template<> TypeInfo any::holder<std::string>::type() const { return builtinTypeInfo<std::string>(); }
template<> bool any::holder<std::string>::equals(placeholder const* other) const { return holds(other, held); }

} // namespace BRIX
