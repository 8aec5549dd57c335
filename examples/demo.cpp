// Demonstration of the package: what a client sees, step by step.
#include <cstdio>

#include "Q5X/Asserter.h"
#include "Q5X/Exception.h"

int main()
{
    std::printf("qz_demo: vlcomponent package demonstration\n");

    // Every failure reaches the client as a Q5X::Exception with a formatted message.
    try {
        Q5X_FAIL_AT("examples/demo", __LINE__, "Model '%s' has no %s", "Untitled", "sample time");
    } catch (Q5X::Exception const& failure) {
        std::printf("caught: %s\n", failure.what());
        return 0;
    }
    std::fprintf(stderr, "qz_demo: the failure was not raised\n");
    return 1;
}
