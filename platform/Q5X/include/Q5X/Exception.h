#pragma once
// The runtime's one exception type. Every failure of the runtime and of the
// package is raised as a Q5X::Exception; walkers and state copies catch it.
#include <exception>
#include <string>

namespace Q5X {

class Exception : public std::exception {
public:
    explicit Exception(std::string text) : fText(std::move(text)) {}
    char const* what() const noexcept override { return fText.c_str(); }
    std::string const& text() const noexcept { return fText; }

private:
    std::string fText;
};

} // namespace Q5X
