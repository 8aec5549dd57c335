/*
 * Holds no elements, so every index fails: -1 with the message for negative indexes, 0 and above
 * as out of bounds.
 */
#include "Q5X/views/GenericEmptySequence.h"

namespace Q5X {

Generic::Ref GenericEmptySequence::generic_at(Deviant, int index) const
{
    if (index < 0)
        raiseAt("q5x/kernel/containers/sequence/GenericEmptySequence", 9, "sequence index must be positive");
    raiseAt("q5x/kernel/containers/sequence/GenericEmptySequence", 10, "sequence index out of bounds");
}

} // namespace Q5X
