/*
 * Builds a small enumeration and checks the enum type behaviour on it. Colour supplies explicit
 * specializations for its holder and for SpecificEnumType; text conversions go through the hooks
 * convertToInt and convertFromInt, which cross between Colour and int. Both count their calls in
 * hookCalls, which the fixture resets, so a test can tell whether a conversion got that far.
 */
#include "BRIX/EnumType.h"
#include "BRIX/SpecificEnumType.h"
#include "BRIX/any.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// A test enumeration wired up the way a package wires its own: the holder's
// type/equals and the SpecificEnumType members are explicit specializations.
namespace {

struct Colour {
    int value;
};
bool operator==(Colour a, Colour b) { return a.value == b.value; }
bool operator<(Colour a, Colour b) { return a.value < b.value; }

int hookCalls = 0;

BRIX::TypeInfo const& colourTypeInfo();

} // namespace

namespace BRIX {

template<> TypeInfo any::holder<Colour>::type() const { return colourTypeInfo(); }
template<> bool any::holder<Colour>::equals(placeholder const* other) const
{
    // The type check has to come before the downcast, which is undefined for a holder of another
    // type; null counts as unequal.
    return other && any::sameType(*other, typeid(holder<Colour>))
        && static_cast<holder<Colour> const*>(other)->held == held;
}

template<> bool SpecificEnumType<Colour>::isValid(any const& value) const { return value.isa<Colour>(); }
template<> SpecificEnumType<Colour>::~SpecificEnumType() {}
template<> int SpecificEnumType<Colour>::convertToInt(any const& value) const
{
    ++hookCalls;
    return any_cast<Colour>(value).value;
}
template<> any SpecificEnumType<Colour>::convertFromInt(int value) const
{
    ++hookCalls;
    return any(Colour{value});
}
template<> Type* SpecificEnumType<Colour>::clone() const
{
    auto* copy = new SpecificEnumType<Colour>();
    // The map is copied, so the clone does not depend on the source; the caller has to delete it.
    copy->fLiterals = fLiterals;
    return copy;
}
// The literals arrive keyed by Colour and are stored by int, so kRed ends up as key 2 with RED.
// The new type is handed to the TypeInfo, which owns it from then on.
template<> TypeInfo SpecificEnumType<Colour>::Create(std::map<Colour, std::string> const& literals)
{
    auto* type = new SpecificEnumType<Colour>();
    for (auto const& [key, literal] : literals)
        type->fLiterals.emplace(key.value, literal);
    return Type::CreateTypeInfo(type);
}

} // namespace BRIX

namespace {

Colour const kRed{2}, kGreen{3}, kBlue{7};

BRIX::TypeInfo const& colourTypeInfo()
{
    // The static keeps the type alive until the program ends, which the reference in the fixture
    // relies on. The rows are not in key order; the map sorts them to 2, 3, 7.
    static BRIX::TypeInfo const info = BRIX::SpecificEnumType<Colour>::Create(
        {{kBlue, "BLUE"}, {kRed, "RED"}, {kGreen, "GR\xC3\x9CN"}});
    return info;
}

class BrixEnumType : public ::testing::Test {
protected:
    void SetUp() override { hookCalls = 0; }

    BRIX::EnumType const& colours = static_cast<BRIX::EnumType const&>(*colourTypeInfo().type());
};

} // namespace

TEST_F(BrixEnumType, IsAnEnumKindWithTheIntMap)
{
    EXPECT_EQ(colourTypeInfo().kind(), BRIX::TypeInfo::Kind::Enum);
    std::map<int, std::string> const expected{{2, "RED"}, {3, "GR\xC3\x9CN"}, {7, "BLUE"}};
    EXPECT_EQ(colours.literals(), expected);
    BRIX::Type* const copy = colours.clone();
    EXPECT_EQ(static_cast<BRIX::EnumType*>(copy)->literals(), expected);
    delete copy;
}

TEST_F(BrixEnumType, TextConvertsThroughTheHooks)
{
    struct Case {
        Colour value;
        std::string text;
    } const cases[] = {{kRed, "RED"}, {kGreen, "GR\xC3\x9CN"}, {kBlue, "BLUE"}, {Colour{9}, "9"}, {Colour{-4}, "-4"}};
    for (Case const& c : cases) {
        EXPECT_EQ(colours.convertToString(BRIX::any(c.value)), c.text);
        BRIX::any const parsed = colours.convertFromString(c.text);
        ASSERT_TRUE(parsed.isa<Colour>()) << c.text;
        EXPECT_EQ(BRIX::any_cast<Colour>(parsed), c.value);
    }
    // Five rows with one hook call in each direction give 10. Values without a literal, 9 and -4,
    // take the same path as plain decimal text.
    EXPECT_EQ(hookCalls, 2 * static_cast<int>(std::size(cases)));
}

TEST_F(BrixEnumType, UnknownTextGivesAnEmptyAnySoUnboxingThrows)
{
    // "2" names RED's value: only literals name values that have one.
    for (std::string text : {"PURPLE", "", "red", "RED ", "2", "+9", "09", "-0", "99999999999"}) {
        // A number is accepted only in the form that convertToString writes, so +9, 09 and -0
        // fail, and 99999999999 does not fit a 32-bit int.
        BRIX::any const parsed = colours.convertFromString(text);
        EXPECT_TRUE(parsed.empty()) << text;
        EXPECT_THROW(BRIX::any_cast<Colour>(parsed), BRIX::bad_any_cast);
    }
    // The texts are turned down before convertFromInt is reached.
    EXPECT_EQ(hookCalls, 0);
}

TEST_F(BrixEnumType, OtherTypesAreRejectedByTheHook)
{
    // 2 is RED's number, but the held type is int and not Colour.
    EXPECT_FALSE(colours.isValid(BRIX::any(2)));
    EXPECT_THROW(colours.convertToString(BRIX::any(2)), BRIX::bad_any_cast);
    EXPECT_THROW(colours.convertToString(BRIX::any()), BRIX::bad_any_cast);
}

TEST_F(BrixEnumType, DefaultIsTheSmallestKey)
{
    EXPECT_TRUE(colours.defaultConstruct().equals(BRIX::any(kRed)));
    // Without literals there is no smallest key to choose, so the default is an empty any.
    BRIX::TypeInfo const none = BRIX::SpecificEnumType<Colour>::Create({});
    EXPECT_TRUE(none.type()->defaultConstruct().empty());
}

TEST_F(BrixEnumType, ComparisonsCompareTheInts)
{
    EXPECT_TRUE(colours.isLessThan(BRIX::any(kRed), BRIX::any(kBlue)));
    EXPECT_FALSE(colours.isLessThan(BRIX::any(kBlue), BRIX::any(kRed)));
    EXPECT_FALSE(colours.isLessThan(BRIX::any(kRed), BRIX::any(kRed)));
    EXPECT_TRUE(colours.isEqualTo(BRIX::any(kGreen), BRIX::any(Colour{3})));
    EXPECT_FALSE(colours.isEqualTo(BRIX::any(kGreen), BRIX::any(kBlue)));
    EXPECT_TRUE(colours.isEqualTo(BRIX::any(kGreen), colours.convertFromString("GR\xC3\x9CN")));
}

TEST_F(BrixEnumType, Utf16AndUtf8FormsAreTheText)
{
    std::u16string const wide = colours.convertToUString(BRIX::any(kGreen));
    EXPECT_EQ(wide, u"GR\u00DCN");
    EXPECT_TRUE(colours.convertFromUString(wide).equals(BRIX::any(kGreen)));
    // One lone surrogate makes the whole text invalid, although the other letters are fine.
    EXPECT_TRUE(colours.convertFromUString(u"BL\xD800UE").empty());

    std::vector<unsigned char> const bytes = colours.convertToByteArray(BRIX::any(kGreen));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'G', 'R', 0xC3, 0x9C, 'N'}));
    EXPECT_TRUE(colours.convertFromByteArray(bytes).equals(BRIX::any(kGreen)));
    // 0xDC is this letter in Latin-1; in UTF-8 it starts a two-byte sequence that N cannot finish.
    EXPECT_TRUE(colours.convertFromByteArray({'G', 'R', 0xDC, 'N'}).empty());
}
