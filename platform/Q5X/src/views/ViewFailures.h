#pragma once
// Failures shared by the runtime's views.
#include "Q5X/Asserter.h"

namespace standin {

[[noreturn]] inline void viewDoesNotSupport(char const* source, int line, char const* operation)
{
    Q5X::raiseTextAt(source, line, std::string("sequence view does not support ") + operation);
}

} // namespace standin
