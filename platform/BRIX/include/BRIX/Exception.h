#pragma once
// The base of BRIX's own failures. BRIX sits below the runtime and knows
// nothing of it, so it does not raise Q5X::Exception; the runtime's walkers
// and state copies, which catch only that, let these pass to the caller.
// BRIX::bad_any_cast stays a std::bad_cast, as unboxing is specified to raise.
#include <exception>
#include <string>

namespace BRIX {

class Exception : public std::exception {
public:
    explicit Exception(std::string text) : fText(std::move(text)) {}
    char const* what() const noexcept override { return fText.c_str(); }

private:
    std::string fText;
};

} // namespace BRIX
