#pragma once
// What a call raises: the text of its Q5X::Exception, and the expectation
// that it raises one holding a fragment.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "Q5X/Exception.h"

namespace testsupport {

// The text of the Q5X::Exception that f raises; none when it raises nothing.
template <class F>
std::optional<std::string> raised(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (Q5X::Exception const& e) {
        return e.text();
    }
    return std::nullopt;
}

// The text of the Q5X::Exception that f raises, or "" when it raises nothing.
template <class F>
std::string raisedText(F&& f)
{
    return raised(std::forward<F>(f)).value_or("");
}

// f raises a Q5X::Exception whose text holds fragment.
template <class F>
void expectRaises(F&& f, std::string const& fragment)
{
    std::optional<std::string> const text = raised(std::forward<F>(f));
    if (!text)
        ADD_FAILURE() << "no exception; expected one with \"" << fragment << "\"";
    else
        EXPECT_NE(text->find(fragment), std::string::npos) << *text;
}

inline std::string assertionText(std::string const& message, std::string const& site)
{
    return "Assertion failed: " + message + " at " + site + ": ";
}

inline constexpr char const* kNullRef = "Cannot access NULL ref. Use isValid() before calling methods";

} // namespace testsupport
