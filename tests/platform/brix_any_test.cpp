/*
 * Exercises the type-erased value any and the Type objects behind it. A value put into an any is
 * read back with any_cast, which demands the exact held type, while any::type() leads to a
 * TypeInfo and from there to the Type that converts, compares and orders such values. Input that
 * cannot be converted comes back as an empty any; unboxing a wrong or missing type throws
 * bad_any_cast.
 */
#include "BRIX/Type.h"
#include "BRIX/any.h"

#include "Q5X/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

using BRIX::any;
using BRIX::any_cast;
using BRIX::bad_any_cast;

static_assert(std::is_base_of_v<std::bad_cast, bad_any_cast>);
// A handler for Q5X::Exception must not catch a failed unboxing, so the two hierarchies stay
// apart.
static_assert(!std::is_base_of_v<Q5X::Exception, bad_any_cast>, "walkers must let bad_any_cast pass");

namespace {

// T is deduced from the expected value and has to be one of the four types listed, so exactly one
// isa check expects true. The extra parentheses keep the comma in is_same_v from splitting the
// macro argument.
template<class T>
void expectHoldsOnly(any const& a, T const& value)
{
    ASSERT_TRUE(a.isa<T>());
    EXPECT_EQ(any_cast<T>(a), value);
    EXPECT_EQ(a.isa<int>(), (std::is_same_v<T, int>));
    EXPECT_EQ(a.isa<double>(), (std::is_same_v<T, double>));
    EXPECT_EQ(a.isa<bool>(), (std::is_same_v<T, bool>));
    EXPECT_EQ(a.isa<std::string>(), (std::is_same_v<T, std::string>));
}

} // namespace

TEST(BrixAny, BuiltinValuesRoundTripAndAreOnlyTheirOwnType)
{
    expectHoldsOnly(any(42), 42);
    expectHoldsOnly(any(-0.5), -0.5);
    expectHoldsOnly(any(true), true);
    expectHoldsOnly(any(std::string("text")), std::string("text"));
    // Unboxing converts nothing: an int 1 is not a double, and the text "1" is not an int.
    EXPECT_THROW(any_cast<double>(any(1)), bad_any_cast);
    EXPECT_THROW(any_cast<int>(any(std::string("1"))), bad_any_cast);
}

TEST(BrixAny, EmptyHoldsNothingAndUnboxingThrowsBadAnyCast)
{
    any const empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(empty.isa<int>());
    EXPECT_FALSE(empty.type());
    EXPECT_THROW(any_cast<int>(empty), bad_any_cast);
    try {
        any_cast<std::string>(empty);
        FAIL() << "no exception";
    } catch (std::bad_cast const& e) {
        EXPECT_NE(dynamic_cast<bad_any_cast const*>(&e), nullptr);
    }
}

TEST(BrixAny, CopiesAreIndependentAndMovesEmptyTheSource)
{
    any original(std::string("first"));
    any copy(original);
    any assigned;
    assigned = original;
    // Giving the original another type must not reach the two copies, which have to own their
    // values.
    original = any(7);
    EXPECT_EQ(any_cast<std::string>(copy), "first");
    EXPECT_EQ(any_cast<std::string>(assigned), "first");
    EXPECT_EQ(any_cast<int>(original), 7);

    any& self = assigned;
    assigned = self;
    EXPECT_EQ(any_cast<std::string>(assigned), "first");

    any moved(std::move(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(any_cast<std::string>(moved), "first");
    assigned = any();
    EXPECT_TRUE(assigned.empty());
}

// The types must match before the values count, so 3 and 3.0 differ, as do true and 1. Two empty
// values are equal, an empty one and 0 are not, and NaN stays unequal to itself.
TEST(BrixAny, EqualityComparesTypeAndValue)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        any left, right;
        bool equal;
    } const cases[] = {
        {any(3), any(3), true},
        {any(3), any(4), false},
        {any(3), any(3.0), false},
        {any(true), any(1), false},
        {any(std::string("a")), any(std::string("a")), true},
        {any(std::string("a")), any(std::string("b")), false},
        {any(nan), any(nan), false},
        {any(), any(), true},
        {any(), any(0), false},
        {any(0), any(), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.left.equals(c.right), c.equal) << &c - cases;
}

// The whole text must be consumed and fit the type: 2147483647 is the largest 32-bit int and one
// more is rejected, as are the x in 4x and the blank after 1.5. A rejected row compares an empty
// result with an empty expectation.
TEST(BrixAny, BuiltinTypeInfosConvertText)
{
    struct Case {
        any sample;
        char const* name;
        std::string text;
        any parsed;  // empty: the text is rejected
    } const cases[] = {
        {any(0), "int", "-17", any(-17)},
        {any(0), "int", "2147483647", any(2147483647)},
        {any(0), "int", "2147483648", any()},
        {any(0), "int", "4x", any()},
        {any(0), "int", "", any()},
        {any(0.0), "double", "0.1", any(0.1)},
        {any(0.0), "double", "1e+300", any(1e300)},
        {any(0.0), "double", "1.5 ", any()},
        {any(false), "bool", "true", any(true)},
        {any(false), "bool", "false", any(false)},
        {any(false), "bool", "1", any()},
        {any(std::string()), "string", "any text", any(std::string("any text"))},
    };
    for (Case const& c : cases) {
        BRIX::TypeInfo const info = c.sample.type();
        ASSERT_TRUE(info);
        EXPECT_EQ(info.kind(), BRIX::TypeInfo::Kind::Value);
        EXPECT_EQ(info.type()->name(), c.name);
        any const parsed = info.type()->convertFromString(c.text);
        EXPECT_TRUE(parsed.equals(c.parsed)) << c.name << " '" << c.text << "'";
        // Accepted rows use the form that convertToString writes, so the text must survive the
        // round trip unchanged.
        if (!parsed.empty()) {
            EXPECT_EQ(info.type()->convertToString(parsed), c.text);
        }
    }
}

TEST(BrixAny, BuiltinTypeInfosOrderDefaultAndReject)
{
    // The any and the TypeInfo are temporaries gone after this line, so the reference relies on
    // the Type being kept alive elsewhere.
    BRIX::Type const& ints = *any(0).type().type();
    EXPECT_TRUE(ints.defaultConstruct().equals(any(0)));
    EXPECT_TRUE(ints.isValid(any(1)));
    EXPECT_FALSE(ints.isValid(any(1.0)));
    EXPECT_TRUE(ints.isLessThan(any(1), any(2)));
    EXPECT_TRUE(ints.isEqualTo(any(2), any(2)));
    EXPECT_THROW(ints.convertToString(any(1.0)), bad_any_cast);

    double const nan = std::numeric_limits<double>::quiet_NaN();
    BRIX::Type const& reals = *any(0.0).type().type();
    EXPECT_FALSE(reals.isEqualTo(any(nan), any(nan)));
    // Shortest text that reads back exactly.
    double const third = 1.0 / 3.0;
    EXPECT_TRUE(reals.convertFromString(reals.convertToString(any(third))).equals(any(third)));

    BRIX::Type const* const cloned = ints.clone();
    EXPECT_EQ(cloned->name(), "int");
    delete cloned;
}

TEST(BrixAny, StringTypeUsesUtf8BytesAndUtf16)
{
    BRIX::Type const& strings = *any(std::string()).type().type();
    // The sample mixes characters of one to four UTF-8 bytes, 15 bytes in all, but 10 UTF-16
    // units, since the last character takes a surrogate pair.
    std::string const text = "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9D\x84\x9E";  // héllo € 𝄞
    std::u16string const wide = u"h\u00E9llo \u20AC \U0001D11E";

    EXPECT_EQ(strings.convertToUString(any(text)), wide);
    EXPECT_TRUE(strings.convertFromUString(wide).equals(any(text)));
    std::vector<unsigned char> const bytes = strings.convertToByteArray(any(text));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    EXPECT_TRUE(strings.convertFromByteArray(bytes).equals(any(text)));

    // Malformed input is no text at all.
    EXPECT_TRUE(strings.convertFromUString(std::u16string(1, char16_t(0xD800))).empty());
    // In turn: a lead byte without its follower, an overlong form, an encoded surrogate, a code
    // point above U+10FFFF and a stray continuation byte.
    for (std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"})
        EXPECT_TRUE(strings.convertFromByteArray(std::vector<unsigned char>(bad.begin(), bad.end())).empty())
            << bad.size();
}
