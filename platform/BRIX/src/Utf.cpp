/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The decoder moves forward even over
 * bad bytes, so the loops end on any input. The two converters put U+FFFD where decoding failed
 * and go on, while the validity check stops at the first failure.
 */
#include "BRIX/Utf.h"

namespace BRIX::utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one scalar value at text[i], advancing i; false on a malformed,
// overlong, surrogate or out-of-range sequence (i then skips one byte).
bool decodeUtf8(std::string_view text, std::size_t& i, char32_t& cp)
{
    unsigned char const lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2; cp = lead & 0x1F; min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; cp = lead & 0x0F; min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; cp = lead & 0x07; min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // Compares with the bytes left, which cannot wrap because i is below the size, and keeps the
    // loop below from reading past the end.
    if (text.size() - i < length) {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char const next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bytes after it are tried afresh: E2 41 gives
            // one replacement and then a plain A.
            ++i;
            return false;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // min is the smallest code point that needs this length: C0 80 decodes to 0, which is below
    // 0x80, and so is refused as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += length;
    return true;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool toUtf16(std::string_view text, std::u16string& out)
{
    out.clear();
    // Enough for the whole result: a sequence of up to three bytes gives one unit, four bytes give
    // two, and a skipped byte gives one.
    out.reserve(text.size());
    bool valid = true;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!decodeUtf8(text, i, cp)) {
            valid = false;
            cp = kReplacement;
        }
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left are split in halves: U+1F600 leaves 0xF600, which gives the pair
            // D83D DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
    }
    return valid;
}

bool toUtf8(std::u16string_view text, std::string& out)
{
    out.clear();
    // Only a first guess, since one unit can take up to three bytes; the string grows as needed.
    out.reserve(text.size());
    bool valid = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()
            && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Steps over the low surrogate, which was used up together with the high one.
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form.
            valid = false;
            cp = kReplacement;
        }
        appendUtf8(out, cp);
    }
    return valid;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!decodeUtf8(text, i, cp))
            return false;
    }
    return true;
}

std::u16string utf16Of(std::string_view text)
{
    std::u16string out;
    toUtf16(text, out);
    return out;
}

std::vector<unsigned char> bytesOf(std::string const& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

} // namespace BRIX::utf
