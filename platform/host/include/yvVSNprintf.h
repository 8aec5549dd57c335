#pragma once
// The host's formatted print and debug log.
#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

// Bounded: always writes the terminating NUL; answers -1 only when formatting
// fails (a truncated message is not a failure).
int yvVSNprintf(char* buffer, std::size_t size, char const* format, va_list args);

// Writes one debug line. Safe during static initialization.
void q5xLogDebug(char const* format, ...) __attribute__((format(printf, 1, 2)));

namespace standin {
// Test hooks of the host functions.
struct HostHooks {
    static bool& failFormatting();              // yvVSNprintf answers -1 while set
    static std::vector<std::string>& debugLog(); // every q5xLogDebug line since start
};
} // namespace standin
