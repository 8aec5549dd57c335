#include "Q5X/ReferenceCountingIntf.h"

namespace Q5X {

namespace {
int gRetractCount = 0;
} // namespace

// Runs from destructors: counts and does nothing else that could fail.
void DeviantRegistry::retract(ReferenceCountingIntf*) noexcept { ++gRetractCount; }

int DeviantRegistry::retractCount() { return gRetractCount; }

} // namespace Q5X
