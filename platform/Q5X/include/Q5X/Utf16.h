#pragma once
// Conversions between the runtime's UTF-16 texts and UTF-8.
#include <string>

namespace Q5X {
std::u16string utf8ToUtf16(std::string const& text);
std::string utf16ToUtf8(std::u16string const& text);
} // namespace Q5X
