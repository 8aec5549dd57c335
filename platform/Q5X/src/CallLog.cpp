#include "Q5X/standin/CallLog.h"

namespace standin {

bool& callLogEnabled()
{
    static bool enabled = false;
    return enabled;
}

std::vector<std::string>& log()
{
    // Leaky: entry points may run from static initializers and destructors.
    static auto* calls = new std::vector<std::string>();
    return *calls;
}

void logCall(std::string call)
{
    if (callLogEnabled())
        log().push_back(std::move(call));
}

} // namespace standin
