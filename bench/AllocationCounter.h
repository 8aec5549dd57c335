#pragma once
// How many times the process has called operator new so far (the bench
// program replaces it with a counting one).
#include <cstdint>

namespace qzbench {

std::uint64_t allocationCount();

} // namespace qzbench
