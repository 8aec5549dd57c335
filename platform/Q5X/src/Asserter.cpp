#include "Q5X/Asserter.h"

namespace Q5X {

// Zero-initialized storage with no constructor, so a check that fires during
// another library's static initialization finds a valid, empty buffer.
char Asserter::fLogBuf[4097];

} // namespace Q5X
