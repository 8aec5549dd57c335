/*
 * Checks how an enumeration value converts to and from text, plain integers, type-erased values
 * and the model's object handles. A table of literals drives the round trips and also supplies the
 * expected names for the map of literals. The remaining tests cover what lies outside that table:
 * integers with no literal, which are kept; null or invalid handles, which fall back to the
 * default; and contents of a foreign type, which throw. One test also stores values in a sample
 * time, to show that a state and its copy in a child deviant carry them unchanged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "BRIX/EnumType.h"
#include "BRIX/bad_any_cast.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/ValueObjectFactory.h"
#include "Q5X/standin/Models.h"
#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "TestClassObject.h"
#include "vlcomponent/MetaSlots.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

namespace sample_time_mode_test {

using testsupport::assertionText;
using testsupport::raisedText;
using Mode = Veltrane::metamodel::vlcomponent::SampleTimeMode;

struct Literal {
    Mode::Value value;
    char const* text;
};

// Must stay in ascending value order without gaps, starting at 0: the test of getLiterals() uses
// the enumeration value as an index into this table.
Literal const kLiterals[] = {
    {Mode::PERIODIC, "PERIODIC"},     {Mode::APERIODIC, "APERIODIC"}, {Mode::CONSTANT, "CONSTANT"},
    {Mode::CONTINUOUS, "CONTINUOUS"}, {Mode::INHERITED, "INHERITED"},
};

// The downcast is unchecked, so it relies on the registered type really being an EnumType.
BRIX::EnumType const& enumType() { return static_cast<BRIX::EnumType const&>(*Mode::getTypeInfo().type()); }

TEST(SampleTimeMode, EveryLiteralSurvivesTextIntegerAndValueObjectRoundTrips)
{
    for (Literal const& l : kLiterals) {
        SCOPED_TRACE(l.text);
        Mode const mode(l.value);
        EXPECT_EQ(mode.toString().to_string(), l.text);
        EXPECT_EQ(Mode::fromString(l.text), mode);
        // The any has to hold a Mode, not an int: convertToInt throws bad_any_cast for other
        // contents, as a later test shows with a Q5X::Integer.
        EXPECT_EQ(enumType().convertToInt(BRIX::any(mode)), static_cast<int>(l.value));
        EXPECT_EQ(BRIX::any_cast<Mode>(enumType().convertFromInt(l.value)), mode);

        Q5X::ValueObject const boxed(mode);
        EXPECT_EQ(Mode(boxed), mode);
        EXPECT_EQ(Mode(Q5X::ImmutableValueObject(boxed)), mode);
        Q5X::Object const object(mode);
        EXPECT_EQ(Mode(object), mode);
        EXPECT_EQ(Mode(Q5X::ImmutableObject(object)), mode);
    }
}

TEST(SampleTimeMode, DefaultIsPeriodicAndNoConstructorChecksTheRange)
{
    EXPECT_EQ(Mode().value(), Mode::PERIODIC);
    EXPECT_EQ(Mode().toString().to_string(), "PERIODIC");
    // The literals run from 0 to 4, so 7 names none of them and must still come back as 7.
    EXPECT_EQ(Mode(7).value(), 7);
    EXPECT_EQ(Mode::getTypeName(), "Veltrane.metamodel.vlcomponent.SampleTimeMode");
    EXPECT_EQ(Mode::getTypeInfo().kind(), BRIX::TypeInfo::Kind::Enum);
}

// The integer is taken unchecked, so every int must be a value of the
// enumeration: one outside the literals survives a store in a state, a
// copy into another deviant's state and the integer conversions.
TEST(SampleTimeMode, AnyIntegerSurvivesAStoreACopyAndTheConversions)
{
    // With a fixed 32-bit underlying type, even INT_MIN and INT_MAX convert to the enumeration
    // with a defined result.
    static_assert(std::is_same_v<std::underlying_type_t<Mode::Value>, std::int32_t>);
    for (int const value : {8, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        Mode const mode(value);
        EXPECT_EQ(static_cast<int>(mode.value()), value);
        EXPECT_EQ(enumType().convertToInt(BRIX::any(mode)), value);
        EXPECT_EQ(BRIX::any_cast<Mode>(enumType().convertFromInt(value)), mode);

        sampletimetest::World w;
        sampletimetest::SampleTime const s = sampletimetest::SampleTime::create(w.model);
        s->setMode(w.root, mode);
        EXPECT_EQ(static_cast<int>(s->getMode(w.root).value()), value);
        s->setPeriod(w.child, 1.0); // the child's copy carries the mode
        EXPECT_EQ(static_cast<int>(s->getMode(w.child).value()), value);
        // Without a state of its own the child would read through to the root, and the mode check
        // above would pass without any copy having been made.
        EXPECT_TRUE(sampletimetest::World::ownsState(s, w.child));
    }
}

TEST(SampleTimeMode, LiteralsAreAFreshCopyInValueOrder)
{
    std::map<Mode, std::string> literals = Mode::getLiterals();
    // Must be an assertion that ends the test: a sixth entry would make the loop read
    // kLiterals[5], past the table's end.
    ASSERT_EQ(literals.size(), 5u);
    int next = 0;
    for (auto const& [mode, text] : literals) {
        EXPECT_EQ(mode.value(), next);
        EXPECT_EQ(text, kLiterals[next].text);
        ++next;
    }
    // Changing and erasing entries here touches only the local map; the next getLiterals() call
    // must still return all five with their original text.
    literals[Mode::PERIODIC] = "changed";
    literals.erase(Mode::INHERITED);
    EXPECT_EQ(Mode::getLiterals().at(Mode::PERIODIC), "PERIODIC");
    EXPECT_EQ(Mode::getLiterals().size(), 5u);
}

TEST(SampleTimeMode, NullOrInvalidHandlesGivePeriodic)
{
    Q5X::Model const model = standin::createModel(false);
    Q5X::Deviant const invalidIn = model->getRootDeviant();
    testsupport::TestClassObject object;
    object.markInvalid(invalidIn);
    EXPECT_EQ(Mode(Q5X::ValueObject()), Mode::PERIODIC);
    EXPECT_EQ(Mode(Q5X::ImmutableValueObject()), Mode::PERIODIC);
    EXPECT_EQ(Mode(Q5X::Object()), Mode::PERIODIC);
    EXPECT_EQ(Mode(Q5X::ImmutableObject()), Mode::PERIODIC);
    // This handle is not null, yet its object is invalid in that deviant. The result is PERIODIC
    // although the object is no value object, so validity is decided before the type is looked at.
    EXPECT_EQ(Mode(Q5X::Object(&object, invalidIn)), Mode::PERIODIC);
}

TEST(SampleTimeMode, ValuesOfAnotherTypeThrowBadAnyCast)
{
    Q5X::ValueObject const integer =
        Q5X::ValueObjectFactory::create(Q5X::Integer::kTypeName, BRIX::any(Q5X::Integer(1)));
    EXPECT_THROW(Mode::fromString("SOMETIMES"), BRIX::bad_any_cast);
    // Braces are needed: as a statement, Mode(integer) would declare a new variable called integer
    // instead of converting the existing one.
    EXPECT_THROW(Mode{integer}, BRIX::bad_any_cast);
    EXPECT_THROW(Mode{Q5X::ImmutableValueObject(integer)}, BRIX::bad_any_cast);
    EXPECT_THROW(Mode{Q5X::Object(integer)}, BRIX::bad_any_cast);
    EXPECT_THROW(enumType().convertToInt(BRIX::any(Q5X::Integer(1))), BRIX::bad_any_cast);
}

TEST(SampleTimeMode, AValidObjectThatIsNoValueObjectRaises)
{
    testsupport::TestClassObject object;
    std::string const source = "Veltrane/metamodel/vlcomponent/VeltranemetamodelvlcomponentSampleTimeMode";
    std::string const message =
        "Internal assertion without a message detected in FTL generated code! Please fix me asap";
    // The two conversions raise the same message from different positions, :31 for Object and :50
    // for ImmutableObject, so comparing the whole text also tells which one raised.
    EXPECT_EQ(raisedText([&] { Mode{Q5X::Object(&object, Q5X::Deviant())}; }),
              assertionText(message, source + ":31"));
    EXPECT_EQ(raisedText([&] { Mode{Q5X::ImmutableObject(&object, Q5X::Deviant())}; }),
              assertionText(message, source + ":50"));
}

TEST(SampleTimeMode, MetaDataTypeIsThePackagesEnumeration)
{
    Q5X::ImmutableDataType const type = Mode::MetaDataType();
    // Compares pointers: both routes must hand out the very same type object, not merely an equal
    // one.
    EXPECT_EQ(type.get(), Veltrane::metamodel::vlcomponent::NSImplementation::staticGetSampleTimeModeMeta());
    EXPECT_EQ(Mode(Mode::CONSTANT).getMetaDataType().get(), type.get());
}

} // namespace sample_time_mode_test
