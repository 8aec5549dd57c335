#pragma once
// Raised when an any is unboxed as a type it does not hold. Deliberately a
// std::bad_cast and not a Q5X::Exception: the runtime's walkers catch only
// the latter and must let this one pass to the caller.
#include <typeinfo>

namespace BRIX {

class bad_any_cast : public std::bad_cast {
public:
    char const* what() const noexcept override;
};

} // namespace BRIX
