// Uses the installed headers and libraries the way a client of the package
// does: the formatted print, and a failure raised through the asserter chain
// (whose inline bodies come from the installed bindings).
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Q5X/Asserter.h"
#include "Q5X/Exception.h"
#include "yvVSNprintf.h"

namespace {

int format(char* buffer, std::size_t size, char const* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int const n = yvVSNprintf(buffer, size, fmt, args);
    va_end(args);
    return n;
}

} // namespace

int main()
{
    char text[16];
    if (format(text, sizeof text, "%s-%d", "consumer", 7) != 10 || std::strcmp(text, "consumer-7") != 0) {
        std::fprintf(stderr, "yvVSNprintf gave \"%s\"\n", text);
        return 1;
    }
    try {
        Q5X_FAIL_AT("consumer", 1, "%s", text);
    } catch (Q5X::Exception const& e) {
        if (std::strcmp(e.what(), "Assertion failed: consumer-7 at consumer:1: ") != 0) {
            std::fprintf(stderr, "unexpected failure text \"%s\"\n", e.what());
            return 1;
        }
        std::printf("consumer: %s\n", e.what());
        return 0;
    }
    std::fprintf(stderr, "the failure was not raised\n");
    return 1;
}
