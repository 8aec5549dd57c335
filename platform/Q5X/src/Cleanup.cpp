#include "Q5X/Cleanup.h"

#include "Q5X/standin/CallLog.h"

namespace Q5X {

namespace {
int gMetaRegistrySectionDepth = 0;
} // namespace

// A start-up that fails inside the section leaves it open and opens it again
// on retry, so begin only counts up and an unmatched end is ignored.
void Cleanup::beginMetaRegistrySection()
{
    ++gMetaRegistrySectionDepth;
    standin::logCall("Cleanup::beginMetaRegistrySection");
}

void Cleanup::endMetaRegistrySection()
{
    if (gMetaRegistrySectionDepth > 0)
        --gMetaRegistrySectionDepth;
    standin::logCall("Cleanup::endMetaRegistrySection");
}

int Cleanup::metaRegistrySectionDepth() { return gMetaRegistrySectionDepth; }

} // namespace Q5X
