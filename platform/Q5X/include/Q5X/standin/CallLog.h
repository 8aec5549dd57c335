#pragma once
// The stand-in's call log: entry points append their name while a test has
// switched the log on, so tests can assert on call order.
#include <string>
#include <vector>

namespace standin {

bool& callLogEnabled();
std::vector<std::string>& log();
// Appends only while the log is on. Callers on paths that must not allocate
// test callLogEnabled() before they build the text.
void logCall(std::string call);

} // namespace standin
