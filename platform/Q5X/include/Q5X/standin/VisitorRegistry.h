#pragma once
// Test-facing view of the visitor's name bindings.
#include <string>
#include <utility>
#include <vector>

#include "kernel/cooperativevisitor/ClassInfo.h"

namespace standin {

// Every BindTagToName call, in call order.
std::vector<std::pair<std::string, Q5X::CooperativeVisitor::internal::ClassInfo>> const& bindingLog();

// The record bound to a name by its latest binding, or null.
Q5X::CooperativeVisitor::internal::ClassInfo const* lookupBinding(std::string const& name);

} // namespace standin
