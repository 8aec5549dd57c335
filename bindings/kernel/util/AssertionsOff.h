#pragma once
// Switches the runtime's writability assertions off for a scope and puts the
// old setting back on every way out: for the package's own writes into an
// object it is still building (a new model's URI, a factory's first state),
// which may be read-only deviants.
#include "Q5X/Deviant.h"

namespace Q5X {

class AssertionsOff {
public:
    AssertionsOff() : fOld(DeviantAssertions::enableAssertions(false)) {}
    ~AssertionsOff() { DeviantAssertions::enableAssertions(fOld); }
    AssertionsOff(AssertionsOff const&) = delete;
    AssertionsOff& operator=(AssertionsOff const&) = delete;

private:
    bool fOld;
};

} // namespace Q5X
