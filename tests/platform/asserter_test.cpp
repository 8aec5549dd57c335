/*
 * Pins the exact text that a fired assertion throws, and the host formatter underneath. An
 * asserter is made first, which formats its message through the shared buffer fLogBuf, and is then
 * assigned to a site holding file, line and expression, which throws if the asserter is enabled.
 * Tests that inspect the buffer fill it with known content beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Q5X/Asserter.h"
#include "Veltrane/standin/HostHooks.h"
#include "yvVSNprintf.h"

namespace {

using Q5X::Asserter;
using Q5X::Exception;
using Q5X::LocalAsserter;

// Fires an asserter the way a check site does and answers the thrown text;
// "<no throw>" when it does not fire.
std::string fire(Asserter const& asserter, char const* file = "f", int line = 1)
{
    // The assignment, not the construction, is what throws, so the site can be built outside the
    // try block.
    LocalAsserter site{file, line, ""};
    try {
        site = asserter;
    } catch (Exception const& e) {
        return e.what();
    }
    return "<no throw>";
}

// Makes host formatting fail for one scope. The destructor resets the global flag even when an
// ASSERT returns early from the test, so later tests format normally.
struct FormattingFailure {
    FormattingFailure() { standin::HostHooks::failFormatting() = true; }
    ~FormattingFailure() { standin::HostHooks::failFormatting() = false; }
};

TEST(Asserter, ComposesExactTextWithEmptyExpression)
{
    EXPECT_EQ(fire(Asserter::MakeAlways<Exception>("illegal object"), "q5x/Model_h", 84),
              "Assertion failed: illegal object at q5x/Model_h:84: ");
    EXPECT_EQ(fire(Asserter::MakeAlways<Exception>("%s::getSingleValued on illegal property with id %d", "A.B", 7)),
              "Assertion failed: A.B::getSingleValued on illegal property with id 7 at f:1: ");
    EXPECT_EQ(fire(Asserter::Make<Exception>(false, "sequence index out of bounds"), "x/Seq", 58),
              "Assertion failed: sequence index out of bounds at x/Seq:58: ");
}

TEST(Asserter, ExpressionTextFollowsTheLine)
{
    LocalAsserter site{"f", 2, "p != 0"};
    try {
        site = Asserter::MakeAlways<Exception>("m");
        FAIL() << "did not throw";
    } catch (Exception const& e) {
        EXPECT_STREQ(e.what(), "Assertion failed: m at f:2: p != 0");
    }
}

// A true condition must cost no formatting: the text set beforehand is still in the buffer after
// the asserter is made and again after it is fired.
TEST(Asserter, MakeWithTrueConditionLeavesBufferAndDoesNothing)
{
    std::strcpy(Asserter::fLogBuf, "earlier message");
    auto const asserter = Asserter::Make<Exception>(true, "other %d", 1);
    EXPECT_TRUE(asserter.isDisabled());
    EXPECT_STREQ(Asserter::fLogBuf, "earlier message");
    EXPECT_EQ(fire(asserter), "<no throw>");
    EXPECT_STREQ(Asserter::fLogBuf, "earlier message");
}

TEST(Asserter, PreparedTextKeepsPercentWhileFormatFormInterpretsIt)
{
    // A std::string is taken as finished text, so %d and %s stay as written, while a char pointer
    // is a format in which %% becomes a single %.
    EXPECT_EQ(fire(Asserter::MakeAlways<Exception>(std::string("100% of %d and %s"))),
              "Assertion failed: 100% of %d and %s at f:1: ");
    EXPECT_EQ(fire(Asserter::MakeAlways<Exception>("100%% of %d", 3)), "Assertion failed: 100% of 3 at f:1: ");
}

TEST(Asserter, LongMessageIsCutTo4096Characters)
{
    std::string const prefix = "Assertion failed: ";
    std::string const suffix = " at f:1: ";
    std::string const message(5000, 'x');
    for (std::string const& text :
         {fire(Asserter::MakeAlways<Exception>(message)), fire(Asserter::MakeAlways<Exception>("%s", message.c_str()))}) {
        // The limit covers the message alone: 18 characters of prefix, 4096 of the 5000 and 9 of
        // suffix give 4123.
        ASSERT_EQ(text.size(), prefix.size() + 4096 + suffix.size());
        EXPECT_EQ(text.substr(0, prefix.size()), prefix);
        EXPECT_EQ(text.substr(prefix.size(), 4096), std::string(4096, 'x'));
        EXPECT_EQ(text.substr(prefix.size() + 4096), suffix);
    }
}

TEST(Asserter, FormattingFailureZeroesBufferAndGivesEmptyMessage)
{
    // Filling with a nonzero byte first proves that a failed format clears the whole buffer and
    // not just its first byte.
    std::memset(Asserter::fLogBuf, 'z', sizeof Asserter::fLogBuf);
    std::string text;
    {
        FormattingFailure failing;
        auto const asserter = Asserter::MakeAlways<Exception>("never %s", "shown");
        for (char c : Asserter::fLogBuf)
            ASSERT_EQ(c, '\0');
        text = fire(asserter);
    }
    EXPECT_EQ(text, "Assertion failed:  at f:1: ");
}

int format(char* buffer, std::size_t size, char const* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int const n = yvVSNprintf(buffer, size, fmt, args);
    va_end(args);
    return n;
}

TEST(HostFormatting, AnswersMinusOneOnlyOnFailureAndAlwaysTerminates)
{
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    // Seven characters and the terminator fill the eight bytes. Truncation is not a failure, so
    // the result only has to differ from -1.
    EXPECT_NE(format(buffer, sizeof buffer, "%s", "far too long for eight"), -1);
    EXPECT_STREQ(buffer, "far too");

    EXPECT_EQ(format(buffer, sizeof buffer, "%d", 42), 2);
    EXPECT_STREQ(buffer, "42");

    std::memset(buffer, 'z', sizeof buffer);
    {
        FormattingFailure failing;
        EXPECT_EQ(format(buffer, sizeof buffer, "%d", 42), -1);
    }
    EXPECT_EQ(buffer[0], '\0');
}

} // namespace
