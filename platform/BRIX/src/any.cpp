/*
 * Answers for an empty any itself and otherwise hands the question to the holder; the base bodies
 * of placeholder and bad_any_cast are here too.
 */
#include "BRIX/any.h"

namespace BRIX {

char const* bad_any_cast::what() const noexcept
{
    return "BRIX::bad_any_cast: the any does not hold the requested type";
}

any::placeholder::~placeholder() = default;

int any::placeholder::pointerLevel() const
{
    return 0;
}

bool any::equals(any const& other) const
{
    // With at least one side empty, the pointers match only when both are null.
    if (!fHolder || !other.fHolder)
        return fHolder == other.fHolder;
    return fHolder->equals(other.fHolder);
}

TypeInfo any::type() const
{
    return fHolder ? fHolder->type() : TypeInfo();
}

} // namespace BRIX
