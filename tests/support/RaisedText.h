#pragma once
// The text of the Q5X::Exception that a call raises, or "" when it raises
// nothing.
#include <string>

#include "Q5X/Exception.h"

namespace packagetest {

template <class F>
std::string raisedText(F&& f)
{
    try {
        f();
    } catch (Q5X::Exception const& e) {
        return e.what();
    }
    return "";
}

inline std::string assertionText(std::string const& message, std::string const& site)
{
    return "Assertion failed: " + message + " at " + site + ": ";
}

inline constexpr char const* kNullRef = "Cannot access NULL ref. Use isValid() before calling methods";

} // namespace packagetest
