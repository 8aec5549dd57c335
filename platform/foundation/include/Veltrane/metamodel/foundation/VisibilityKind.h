#pragma once
// Visibility of a named element: a 32-bit value, public (0) by default.
#include <cstdint>

namespace Veltrane::metamodel::foundation {

class VisibilityKind {
public:
    enum Literal : std::int32_t { PUBLIC = 0, PRIVATE = 1, PROTECTED = 2, PACKAGE = 3 };

    VisibilityKind(std::int32_t value = PUBLIC) : fValue(value) {}
    operator std::int32_t() const { return fValue; }
    std::int32_t value() const { return fValue; }
    bool operator==(VisibilityKind const& o) const { return fValue == o.fValue; }
    bool operator!=(VisibilityKind const& o) const { return fValue != o.fValue; }

private:
    std::int32_t fValue;
};

} // namespace Veltrane::metamodel::foundation
