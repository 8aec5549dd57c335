#pragma once
// One step of a state copy or of a destroy walker: a runtime failure ends
// that step only, and the caller goes on with the next one. Any other
// exception passes. Always inlined: a step is a few calls, which an
// out-of-line instance would reach through the library's PLT.
#include "Q5X/Exception.h"

namespace Q5X {

template <class Step>
[[gnu::always_inline]] inline void attempt(Step&& step)
{
    try {
        step();
    } catch (Exception const&) {
    }
}

} // namespace Q5X
