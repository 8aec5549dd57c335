/*
 * Raises a formatted failure for a negative count; zero and above pass.
 */
#include "Q5X/Asserter.h"

void useAsserter(int count)
{
    if (count < 0)
        Q5X_FAIL_AT("consumer", 1, "negative count %d", count);
}
