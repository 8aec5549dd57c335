/*
 * Reads a boxed int back as two types; a refused cast gives -1.
 */
#include "BRIX/any.h"

int useAny()
{
    BRIX::any const boxed(7);
    try {
        return BRIX::any_cast<int>(boxed) + static_cast<int>(BRIX::any_cast<double>(boxed));
    } catch (BRIX::bad_any_cast const&) {
        return -1;
    }
}
