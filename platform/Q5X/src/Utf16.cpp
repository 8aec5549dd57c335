#include "Q5X/Utf16.h"

#include "BRIX/Utf.h"

namespace Q5X {

// One converter for the platform: malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(std::string const& text) { return BRIX::utf::utf16Of(text); }

std::string utf16ToUtf8(std::u16string const& text)
{
    std::string out;
    BRIX::utf::toUtf8(text, out);
    return out;
}

} // namespace Q5X
