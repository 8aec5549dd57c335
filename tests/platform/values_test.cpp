/*
 * Checks the value types String, Integer, Real and Boolean by themselves, boxed into an Object,
 * and made by type name through ValueObjectFactory. A value goes into a counted box by conversion
 * to Object and comes back by constructing the value type from that Object. Validity is looked at
 * before the type, so an invalid object gives the default value. Two failures are kept apart: a
 * valid object that is no value object raises Q5X::Exception, while a value object of another type
 * throws BRIX::bad_any_cast. No model is needed, because boxes are valid in the null deviant.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "BRIX/bad_any_cast.h"
#include "Q5X/DeviantImpl.h"
#include "Q5X/ValueHolders.h"
#include "Q5X/ValueObjectFactory.h"
#include "Q5X/Values.h"
#include "TestClassObject.h"

namespace values_test {

using Q5X::Boolean;
using Q5X::Integer;
using Q5X::Object;
using Q5X::Real;
using Q5X::String;
using Q5X::ValueObjectFactory;

// "äöü€𝄞😀" in UTF-8; the last two take surrogate pairs in UTF-16.
constexpr char kMixedUtf8[] = "\xC3\xA4\xC3\xB6\xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E\xF0\x9F\x98\x80";
// Six characters but eight code units: the first four take one unit each and the last two take a
// surrogate pair each, 4 + 2 * 2 = 8.
constexpr char16_t kMixedUtf16[] = u"\u00E4\u00F6\u00FC\u20AC\U0001D11E\U0001F600";

TEST(String, RoundTripsUtf8FromBothSources)
{
    // The explicit length of 10 keeps the text behind the embedded NUL (3 + 1 + 6 characters);
    // built from the literal alone, the string would end after "nul".
    std::string const texts[] = {"", "plain ASCII", kMixedUtf8, std::string("nul\0inside", 10)};
    for (std::string const& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(String(text).to_string(), text);
        // The pointer form stops at the first NUL, so for the last text the expected result is
        // just "nul", while the std::string form above keeps all ten bytes.
        EXPECT_EQ(String(text.c_str()).to_string(), text.c_str());
        EXPECT_STREQ(String(text).c_str(), text.c_str());
    }
}

TEST(String, HoldsUtf16CodeUnits)
{
    String const text(kMixedUtf8);
    EXPECT_EQ(text.utf16(), kMixedUtf16);
    EXPECT_EQ(text.utf16().size(), 8u);
    EXPECT_EQ(String(std::u16string(kMixedUtf16)).to_string(), kMixedUtf8);
    // A null pointer counts as the empty text.
    EXPECT_TRUE(String(static_cast<char const*>(nullptr)).empty());
}

TEST(String, MalformedUtf8LosesOnlyTheBadBytes)
{
    // The byte E2 announces a three-byte sequence, but y cannot continue one. One replacement
    // character stands for the bad byte and y survives; skipping the announced length would
    // swallow it.
    EXPECT_EQ(String("x\xE2y").utf16(), u"x\uFFFDy"); // truncated sequence before the end
    // FF cannot occur in UTF-8 at all, so it is replaced alone and the z behind it is kept.
    EXPECT_EQ(String("\xFFz").utf16(), u"\uFFFDz");
}

TEST(String, EqualityComparesCodeUnitsWithoutNormalising)
{
    struct Case {
        String a, b;
        bool equal;
    };
    // The pairs cover both sources for the same text, two spellings of one accented letter, letter
    // case, a different last unit, and length: "ab" has two units while the string built with
    // length 3 ends in a NUL that counts.
    Case const cases[] = {
        {String("\xC3\xA9"), String(std::u16string(u"\u00E9")), true},
        {String("\xC3\xA9"), String("e\xCC\x81"), false}, // precomposed vs combining accent
        {String("a"), String("A"), false},
        {String("ab"), String("ac"), false},
        {String("ab"), String(std::string("ab\0", 3)), false},
        {String(""), String(), true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.a.to_string() + " vs " + c.b.to_string());
        EXPECT_EQ(c.a == c.b, c.equal);
        // Checked separately so that the two operators cannot drift apart.
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(String, EightBitCopyIsMadeOnceAndDroppedWhenTheTextChanges)
{
    String text("first");
    char const* copy = text.c_str();
    // The same address on the second call shows that the copy is cached and not rebuilt.
    EXPECT_EQ(text.c_str(), copy);

    String const second("second");
    // The 8-bit copy of "first" already exists here, so keeping it across the assignment would
    // show up as the old text.
    text = second;
    EXPECT_STREQ(text.c_str(), "second");

    String moved("third");
    // Gives the source an 8-bit copy too, so that the move is tested with one present on both
    // sides.
    moved.c_str();
    text = std::move(moved);
    EXPECT_STREQ(text.c_str(), "third");

    // A copy never shares the source's 8-bit copy.
    String const duplicate(text);
    // Both strings are alive at this point, so different addresses mean separate buffers, and
    // changing one cannot leave the other with a dangling pointer.
    EXPECT_NE(duplicate.c_str(), text.c_str());
    EXPECT_STREQ(duplicate.c_str(), "third");
}

TEST(Scalars, DefaultToZeroAndFalse)
{
    EXPECT_EQ(Integer().value(), 0);
    EXPECT_EQ(Real().value(), 0.0);
    EXPECT_FALSE(Boolean().value());
    EXPECT_TRUE(String().empty());
}

TEST(Real, NaNIsNeverEqualNotEvenAsAHeldValue)
{
    Real const nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
    // Both sides hold the same NaN and still differ, so comparing held values follows Real's own
    // comparison. The 1.5 pair below shows that equals does answer true for equal numbers.
    EXPECT_FALSE(BRIX::any(nan).equals(BRIX::any(nan)));
    EXPECT_TRUE(BRIX::any(Real(1.5)).equals(BRIX::any(Real(1.5))));
}

TEST(ExternalToolInfo, OrdersByToolThenInfo)
{
    using Q5X::ExternalToolInfo;
    ExternalToolInfo const a{"tool", "a"}, b{"tool", "b"}, other{"tool2", ""};
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // The tool decides first: "tool" sorts before "tool2" although the info "b" sorts after the
    // empty one.
    EXPECT_TRUE(b < other);
    EXPECT_FALSE(a < a);
    EXPECT_EQ(a, (ExternalToolInfo{"tool", "a"}));
    EXPECT_NE(a, b);
    // Joined together both pairs read "toola", so this fails if the fields are compared as one
    // text.
    EXPECT_NE(a, (ExternalToolInfo{"toola", ""}));
}

// Boxes and unboxes one value; the box is a valid value object in the null deviant.
template <class T>
T roundTrip(T const& value)
{
    Object const boxed = value;
    EXPECT_TRUE(boxed.isValid());
    EXPECT_EQ(boxed.getDeviant(), Q5X::Deviant());
    // The handle is the sole owner of the fresh box; a higher count would mean that boxing leaks a
    // reference.
    EXPECT_EQ(boxed.get()->numRef(), 1);
    return T(boxed);
}

TEST(ValueObjects, RoundTripsKeepTheValue)
{
    using Limits = std::numeric_limits<std::int32_t>;
    for (std::int32_t v : {0, -1, 42, Limits::min(), Limits::max()})
        EXPECT_EQ(roundTrip(Integer(v)).value(), v);
    for (double v : {0.0, -2.5, 1e300, std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(roundTrip(Real(v)).value(), v);
    // Since -0.0 == 0.0, comparing values could not tell whether the sign was lost.
    EXPECT_TRUE(std::signbit(roundTrip(Real(-0.0)).value()));
    EXPECT_TRUE(roundTrip(Boolean(true)).value());
    EXPECT_FALSE(roundTrip(Boolean(false)).value());
    for (char const* v : {"", "x", kMixedUtf8})
        EXPECT_EQ(roundTrip(String(v)), String(v));
}

TEST(ValueObjects, InvalidObjectUnboxesToTheDefault)
{
    Object const none;
    EXPECT_EQ(Integer(none).value(), 0);
    EXPECT_EQ(Real(none).value(), 0.0);
    EXPECT_FALSE(Boolean(none).value());
    EXPECT_TRUE(String(none).empty());

    // Validity decides first: an object destroyed in its deviant is no error.
    Q5X::DeviantImpl impl;
    // Invalidity belongs to a deviant, so the test needs one of its own in which the object can be
    // marked as destroyed.
    Q5X::Deviant const gone(&impl);
    testsupport::TestClassObject object;
    object.markInvalid(gone);
    // The object is no value object, and unboxing it while valid raises, as the next test shows.
    // Here it gives 0, so the type cannot have been looked at first.
    EXPECT_EQ(Integer(Object(&object, gone)).value(), 0);
}

TEST(ValueObjects, ValidObjectThatIsNoValueObjectRaises)
{
    testsupport::TestClassObject object;
    Object const handle(&object, Q5X::Deviant());
    ASSERT_TRUE(handle.isValid());
    // Braces are needed in these four lines: with parentheses the statement would declare a
    // variable called handle, and nothing would be unboxed.
    EXPECT_THROW(Integer{handle}, Q5X::Exception);
    EXPECT_THROW(Real{handle}, Q5X::Exception);
    EXPECT_THROW(Boolean{handle}, Q5X::Exception);
    EXPECT_THROW(String{handle}, Q5X::Exception);
    // The four failed attempts have kept no reference; the one left is that of the handle.
    EXPECT_EQ(object.numRef(), 1);
}

TEST(ValueObjects, ValueObjectOfAnotherTypeThrowsBadAnyCastNotARuntimeFailure)
{
    Object const text = String("7");
    Object const number = Integer(7);
    Object const flag = Boolean(true);
    // The inner handler would catch the error if it were a Q5X::Exception or derived from one. The
    // test passes only if the error goes past it and reaches the EXPECT_THROW below as
    // bad_any_cast.
    auto const unboxAsInteger = [&] {
        try {
            Integer{text};
        } catch (Q5X::Exception const&) {
            ADD_FAILURE() << "caught as Q5X::Exception";
        }
    };
    EXPECT_THROW(unboxAsInteger(), BRIX::bad_any_cast);
    EXPECT_THROW(Real{number}, BRIX::bad_any_cast); // no numeric widening
    EXPECT_THROW(Integer{flag}, BRIX::bad_any_cast);
    EXPECT_THROW(String{number}, BRIX::bad_any_cast);
}

TEST(ValueObjectFactory, CreateAnswersTheGivenValueOrTheDefault)
{
    struct Case {
        char const* type;
        BRIX::any value;
        BRIX::any defaultValue;
    };
    // The given values differ from the defaults, so an implementation that ignores the value
    // passed in cannot pass.
    Case const cases[] = {
        {"Q5X.String", BRIX::any(String("\xE2\x82\xAC")), BRIX::any(String())},
        {"Q5X.Integer", BRIX::any(Integer(-7)), BRIX::any(Integer(0))},
        {"Q5X.Real", BRIX::any(Real(0.25)), BRIX::any(Real(0.0))},
        {"Q5X.Boolean", BRIX::any(Boolean(true)), BRIX::any(Boolean(false))},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.type);
        Q5X::ValueObject const made = ValueObjectFactory::create(c.type, c.value);
        EXPECT_TRUE(made.get()->value().equals(c.value));
        EXPECT_EQ(made.get()->typeName(), c.type);
        EXPECT_TRUE(made.isValid());
        EXPECT_TRUE(ValueObjectFactory::create(c.type).get()->value().equals(c.defaultValue));
    }
}

TEST(ValueObjectFactory, CreateFromStringParsesTheText)
{
    // The return type is deduced without a reference, so the caller gets a copy of the value that
    // outlives the temporary box.
    auto const parsed = [](char const* type, String const& text) {
        return ValueObjectFactory::createFromString(type, text).get()->value();
    };
    EXPECT_EQ(BRIX::any_cast<Integer>(parsed("Q5X.Integer", "-42")).value(), -42);
    EXPECT_EQ(BRIX::any_cast<Real>(parsed("Q5X.Real", "2.5")).value(), 2.5);
    EXPECT_TRUE(BRIX::any_cast<Boolean>(parsed("Q5X.Boolean", "true")).value());
    EXPECT_EQ(BRIX::any_cast<String>(parsed("Q5X.String", "\xC3\xA4 b")), String("\xC3\xA4 b"));
}

TEST(ValueObjectFactory, UnknownTypeAndUnparsableTextRaise)
{
    struct Case {
        char const* type;
        char const* text;
    };
    // Besides unknown type names these cover text without a number, a number with trailing
    // letters, the empty text, and 2147483648, one more than the largest 32-bit value. Boolean
    // text is case-sensitive, so "TRUE" is refused.
    Case const cases[] = {
        {"Q5X.Unknown", "1"},    {"", "1"},
        {"Q5X.Integer", "abc"},  {"Q5X.Integer", "12abc"}, {"Q5X.Integer", "2147483648"},
        {"Q5X.Integer", ""},     {"Q5X.Real", "1.5x"},     {"Q5X.Boolean", "TRUE"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.text);
        EXPECT_THROW(ValueObjectFactory::createFromString(c.type, c.text), Q5X::Exception);
    }
    EXPECT_THROW(ValueObjectFactory::create("Q5X.Unknown"), Q5X::Exception);
    EXPECT_THROW(ValueObjectFactory::create("Q5X.Unknown", BRIX::any(Integer(1))), Q5X::Exception);
}

// Read with a replacement character, the value would hold another text.
TEST(ValueObjectFactory, ATextWithALoneSurrogateIsRefusedRatherThanAltered)
{
    // These are the first and the last unit of the surrogate range. The "1" in front makes the
    // Integer case strict: a parser that dropped the lone unit would return 1.
    for (char16_t lone : {char16_t(0xD800), char16_t(0xDFFF)})
        for (char const* type : {"Q5X.String", "Q5X.Integer"}) {
            SCOPED_TRACE(type);
            EXPECT_THROW(ValueObjectFactory::createFromString(type, String(u"1" + std::u16string(1, lone))),
                         Q5X::Exception);
        }
    // A complete pair is no error and must come through unchanged, so refusing all surrogates
    // would fail here.
    EXPECT_EQ(BRIX::any_cast<String>(ValueObjectFactory::createFromString("Q5X.String", String(u"a\U0001F600b"))
                                         .get()
                                         ->value()),
              String(u"a\U0001F600b"));
}

TEST(ValueObjectFactory, KnowsTheBuiltInValueTypesOnly)
{
    for (char const* type : {"Q5X.String", "Q5X.Integer", "Q5X.Real", "Q5X.Boolean"})
        EXPECT_TRUE(ValueObjectFactory::isValueObjectType(type)) << type;
    // Names must match exactly: other letter case or a trailing space makes them unknown.
    for (char const* type : {"Q5X.Unknown", "", "q5x.string", "Q5X.String "})
        EXPECT_FALSE(ValueObjectFactory::isValueObjectType(type)) << type;
}

TEST(ValueObjectFactory, ValueObjectConvertsToObjectSharingTheBox)
{
    Q5X::ValueObject const made = ValueObjectFactory::create("Q5X.Integer", BRIX::any(Integer(9)));
    Object const asObject = made;
    // The two handles have different pointer types, so plain addresses are compared to show that
    // there is one box and not a copy; the count of 2 agrees.
    EXPECT_EQ(static_cast<void*>(asObject.get()), static_cast<void*>(made.get()));
    EXPECT_EQ(asObject.getDeviant(), Q5X::Deviant());
    EXPECT_EQ(made.get()->numRef(), 2);
    EXPECT_EQ(Integer(asObject).value(), 9);
}

} // namespace values_test
