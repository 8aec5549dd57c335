#include "Q5X/ReferenceCountingIntf.h"

namespace Q5X {

// A registered object is withdrawn from the deviant registry before the
// Cleanup base goes; retract never throws, so nothing escapes a destructor.
ReferenceCountingIntf::~ReferenceCountingIntf()
{
    if (fRegistered)
        DeviantRegistry::retract(this);
}

} // namespace Q5X
