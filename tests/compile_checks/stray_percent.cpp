// Must not compile: the checks that take a format have it checked, so a
// "%" with no argument is an error.
#include "Q5X/Asserter.h"

void strayPercentInRaiseAt() { Q5X::raiseAt("file", 1, "50%d done"); }

void strayPercentInMake()
{
    Q5X::LocalAsserter site{"file", 2, ""};
    site = Q5X::Asserter::Make<Q5X::Exception>(false, "%s at %d", "text");
}
