/*
 * Formats host messages into bounded buffers and collects debug lines in one process-wide list.
 * The failure switch affects only yvVSNprintf; logging formats on its own and ignores it.
 */
#include <cstdio>

#include "yvVSNprintf.h"

#include "Veltrane/standin/HostHooks.h"

namespace standin {

bool& HostHooks::failFormatting()
{
    static bool fail = false;
    return fail;
}

std::vector<std::string>& HostHooks::debugLog()
{
    // Leaky on purpose: lines may be logged from static initializers and read
    // from static destructors.
    static auto* lines = new std::vector<std::string>();
    return *lines;
}

} // namespace standin

int yvVSNprintf(char* buffer, std::size_t size, char const* format, va_list args)
{
    if (size == 0)
        return -1;
    if (standin::HostHooks::failFormatting() || format == nullptr) {
        buffer[0] = '\0';
        return -1;
    }
    int const n = std::vsnprintf(buffer, size, format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return -1;
    }
    // vsnprintf answers the length the whole text needs, so a cut message is reported by what was
    // stored: 20 characters into size 8 give 7.
    return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}

void q5xLogDebug(char const* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    standin::HostHooks::debugLog().emplace_back(line);
}
