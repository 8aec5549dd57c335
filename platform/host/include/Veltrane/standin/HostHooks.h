#pragma once
// Test hooks of the host functions.
#include <string>
#include <vector>

namespace standin {

struct HostHooks {
    static bool& failFormatting();              // yvVSNprintf answers -1 while set
    static std::vector<std::string>& debugLog(); // every q5xLogDebug line since start
};

} // namespace standin
