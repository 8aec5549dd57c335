#pragma once
// Inline bodies of the asserter chain. Included from Q5X/Asserter.h.
#include <cstdarg>
#include <cstring>
#include <sstream>

#include "yvVSNprintf.h"

namespace Q5X {

namespace detail {
inline void formatIntoLogBuf(char const* format, va_list args)
{
    if (yvVSNprintf(Asserter::fLogBuf, sizeof Asserter::fLogBuf, format, args) == -1)
        std::memset(Asserter::fLogBuf, 0, sizeof Asserter::fLogBuf);
}
} // namespace detail

template <class E>
AsserterEx<E> Asserter::MakeAlways(char const* format, ...)
{
    va_list args;
    va_start(args, format);
    detail::formatIntoLogBuf(format, args);
    va_end(args);
    return AsserterEx<E>(false);
}

template <class E>
AsserterEx<E> Asserter::Make(bool condition, char const* format, ...)
{
    if (condition)
        return AsserterEx<E>(true);
    va_list args;
    va_start(args, format);
    detail::formatIntoLogBuf(format, args);
    va_end(args);
    return AsserterEx<E>(false);
}

template <class E>
AsserterEx<E> Asserter::MakeAlways(std::string const& message)
{
    return Make<E>(false, "%s", message.c_str());
}

template <class E>
void AsserterEx<E>::handle(char const* file, int line, char const* expression) const
{
    if (fDisabled)
        return;
    std::ostringstream text;
    text << "Assertion failed: " << fLogBuf << " at " << file << ":" << line << ": " << expression;
    throw E(text.str());
}

inline LocalAsserter& LocalAsserter::operator=(Asserter const& asserter)
{
    asserter.handle(fFile, fLine, fExpression);
    return *this;
}

} // namespace Q5X

// One check statement: make, fill the site record, fire. The package passes an
// empty expression everywhere.
#define Q5X_FAIL_AT(file, line, ...)                                                   \
    do {                                                                               \
        ::Q5X::LocalAsserter q5xSite_{(file), (line), ""};                             \
        q5xSite_ = ::Q5X::Asserter::MakeAlways<::Q5X::Exception>(__VA_ARGS__);         \
    } while (0)

namespace Q5X {
// A check that always fires: the formatted message at file:line. A stray "%"
// in the format is a compile error.
[[noreturn]] inline void raiseAt(char const* file, int line, char const* format, ...)
    __attribute__((format(printf, 3, 4)));
inline void raiseAt(char const* file, int line, char const* format, ...)
{
    va_list args;
    va_start(args, format);
    detail::formatIntoLogBuf(format, args);
    va_end(args);
    LocalAsserter site{file, line, ""};
    site = AsserterEx<Exception>(false);
    __builtin_unreachable();
}
} // namespace Q5X

namespace Q5X {
// As raiseAt, for a prepared text: printed as it stands, "%" included.
[[noreturn]] inline void raiseTextAt(char const* file, int line, std::string const& message)
{
    LocalAsserter site{file, line, ""};
    site = Asserter::MakeAlways<Exception>(message);
    __builtin_unreachable();
}
} // namespace Q5X
