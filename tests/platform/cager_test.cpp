/*
 * Checks that a Cager raises the live depth for its scope and lowers it on the way out, also when
 * an exception leaves that scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Q5X/Cager.h"

namespace {

TEST(Cager, CountsConstructionsAndLiveDepth)
{
    // Both numbers may already be above zero when the test starts, so only differences are
    // compared.
    int const made = Q5X::Cager::constructions();
    int const depth = Q5X::Cager::depth();
    {
        Q5X::Cager outer;
        {
            Q5X::Cager inner;
            EXPECT_EQ(Q5X::Cager::depth(), depth + 2);
        }
        EXPECT_EQ(Q5X::Cager::depth(), depth + 1);
    }
    EXPECT_EQ(Q5X::Cager::depth(), depth);
    EXPECT_EQ(Q5X::Cager::constructions(), made + 2);
}

TEST(Cager, ExceptionLeavingTheScopeRestoresDepth)
{
    int const depth = Q5X::Cager::depth();
    EXPECT_THROW(
        {
            Q5X::Cager guard;
            throw std::runtime_error("setter failed");
        },
        std::runtime_error);
    EXPECT_EQ(Q5X::Cager::depth(), depth);
}

} // namespace
