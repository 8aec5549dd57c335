#include "Q5X/Cager.h"

namespace Q5X {

namespace {
// Constant-initialized, so usable from any static initializer.
int gConstructions = 0;
int gDepth = 0;
} // namespace

Cager::Cager() noexcept
{
    ++gConstructions;
    ++gDepth;
}

Cager::~Cager() { --gDepth; }

int Cager::constructions() { return gConstructions; }
int Cager::depth() { return gDepth; }

} // namespace Q5X
