/*
 * Runs two comparisons of values, equalValue and sameCopy, over one table of rows and checks each
 * answer against the one the row expects. A row carries its comparisons as captureless lambdas, so
 * Real, String and Integer operands fit the same struct.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kernel/deviant/Fields.h"

namespace fields_test {

using Q5X::Integer;
using Q5X::Real;
using Q5X::String;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A setter writes unless equalValue holds; a copy writes unless sameCopy
// holds. The two differ only in the real's signed zero and NaN.
TEST(FieldEquality, SetterAndCopyTestsByValueType)
{
    struct Case {
        char const* name;
        bool setterEqual;
        bool copyEqual;
        bool (*setter)();
        bool (*copy)();
    };
    // Under IEEE rules +0.0 == -0.0 holds and a NaN differs from itself, so those two rows are
    // where the answers part. The equal strings are spelled in two ways but both hold the bytes 61
    // C3 A4.
    Case const cases[] = {
        {"equal reals", true, true, [] { return Q5X::equalValue(Real(1.5), Real(1.5)); },
         [] { return Q5X::sameCopy(Real(1.5), Real(1.5)); }},
        {"+0.0 and -0.0", true, false, [] { return Q5X::equalValue(Real(0.0), Real(-0.0)); },
         [] { return Q5X::sameCopy(Real(0.0), Real(-0.0)); }},
        {"the same NaN", false, true, [] { return Q5X::equalValue(Real(kNaN), Real(kNaN)); },
         [] { return Q5X::sameCopy(Real(kNaN), Real(kNaN)); }},
        {"equal strings", true, true, [] { return Q5X::equalValue(String("a\xC3\xA4"), String(u8"a\u00E4")); },
         [] { return Q5X::sameCopy(String("a\xC3\xA4"), String(u8"a\u00E4")); }},
        {"strings differing in case", false, false, [] { return Q5X::equalValue(String("a"), String("A")); },
         [] { return Q5X::sameCopy(String("a"), String("A")); }},
        {"equal integers", true, true, [] { return Q5X::equalValue(Integer(-7), Integer(-7)); },
         [] { return Q5X::sameCopy(Integer(-7), Integer(-7)); }},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.setter(), c.setterEqual) << c.name;
        EXPECT_EQ(c.copy(), c.copyEqual) << c.name;
    }
}

} // namespace fields_test
