#pragma once
// The types of the built-in values int, double, bool and std::string
// (private). Text forms follow BuiltinText<T>; the byte and UTF-16 forms are
// that text in UTF-8 and UTF-16.
#include "BRIX/Type.h"
#include "BRIX/any.h"
#include "BRIX/Utf.h"

#include <string>
#include <vector>

namespace BRIX {

// parse answers false for text that is not exactly one value of T.
template<class T>
struct BuiltinText {
    static char const* name();
    static std::string format(T const& value);
    static bool parse(std::string const& text, T& value);
};

template<class T>
class BuiltinType final : public Type {
public:
    any convertFromString(std::string const& text) const override
    {
        T value{};
        return BuiltinText<T>::parse(text, value) ? any(value) : any();
    }
    std::string convertToString(any const& value) const override
    {
        return BuiltinText<T>::format(any_cast<T>(value));
    }
    any convertFromByteArray(std::vector<unsigned char> const& bytes) const override
    {
        std::string const text(bytes.begin(), bytes.end());
        return utf::isValidUtf8(text) ? convertFromString(text) : any();
    }
    std::vector<unsigned char> convertToByteArray(any const& value) const override
    {
        return utf::bytesOf(convertToString(value));
    }
    any convertFromUString(std::u16string const& text) const override
    {
        std::string narrow;
        return utf::toUtf8(text, narrow) ? convertFromString(narrow) : any();
    }
    std::u16string convertToUString(any const& value) const override
    {
        return utf::utf16Of(convertToString(value));
    }
    any defaultConstruct() const override { return any(T{}); }
    bool isValid(any const& value) const override { return value.isa<T>(); }
    bool isEqualTo(any const& left, any const& right) const override
    {
        return any_cast<T>(left) == any_cast<T>(right);
    }
    bool isLessThan(any const& left, any const& right) const override
    {
        return any_cast<T>(left) < any_cast<T>(right);
    }
    Type* clone() const override { return new BuiltinType(); }
    std::string name() const override { return BuiltinText<T>::name(); }
};

} // namespace BRIX
