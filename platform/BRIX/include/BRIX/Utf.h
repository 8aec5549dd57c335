#pragma once
// UTF-8 <-> UTF-16, shared by the text forms of BRIX types and the runtime's strings.
#include <string>
#include <string_view>
#include <vector>

namespace BRIX::utf {

// Malformed input is replaced by U+FFFD; the answer is false when that happened.
bool toUtf16(std::string_view text, std::u16string& out);
bool toUtf8(std::u16string_view text, std::string& out);

bool isValidUtf8(std::string_view text);

// UTF-16 of text; malformed UTF-8 becomes U+FFFD.
std::u16string utf16Of(std::string_view text);
std::vector<unsigned char> bytesOf(std::string const& text);

} // namespace BRIX::utf
