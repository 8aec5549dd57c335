#pragma once
// The host's formatted print and debug log.
#include <cstdarg>
#include <cstddef>

// Bounded: always writes the terminating NUL; answers -1 only when formatting
// fails (a truncated message is not a failure).
int yvVSNprintf(char* buffer, std::size_t size, char const* format, va_list args);

// Writes one debug line. Safe during static initialization.
void q5xLogDebug(char const* format, ...) __attribute__((format(printf, 1, 2)));
