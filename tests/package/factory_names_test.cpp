// Creating by name: every key makes its class in the factory's model, bad
// names make nothing, value types make values from their text, and the ids
// and writability checks of the three createFromString.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FactoryWorld.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/ValueObjectFactory.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFactoryImpl.h"

namespace factory_names_test {

using namespace factorytest;
using vlc::NSImplementation::FactoryImpl;

struct Kind {
    char const* name;
    Q5X::ImmutableClass (*metaClass)();
};

Kind const kKinds[] = {
    {"Model", &vlc::ImmutableModel::MetaClass},
    {"Parameter", &vlc::ImmutableParameter::MetaClass},
    {"DataStore", &vlc::ImmutableDataStore::MetaClass},
    {"DataPort", &vlc::ImmutableDataPort::MetaClass},
    {"FunctionPort", &vlc::ImmutableFunctionPort::MetaClass},
    {"InterRateData", &vlc::ImmutableInterRateData::MetaClass},
    {"Runnable", &vlc::ImmutableRunnable::MetaClass},
    {"SampleTime", &vlc::ImmutableSampleTime::MetaClass},
    {"Application", &vlc::ImmutableApplication::MetaClass},
    {"Namespace", &vlc::ImmutableNamespace::MetaClass},
    {"Task", &vlc::ImmutableTask::MetaClass},
    {"Operation", &vlc::ImmutableOperation::MetaClass},
    {"Clock", &vlc::ImmutableClock::MetaClass},
};

std::string dotted(std::string const& name) { return "Veltrane.metamodel.vlcomponent." + name; }

class ByName : public ::testing::TestWithParam<Kind> {
protected:
    FactoryWorld w;
};

// Both names, with a given id and with a fresh one: the right metaclass,
// in the factory's model, listed, and registered under the given id.
TEST_P(ByName, EachNameCreatesItsClassRegisteredAndListed)
{
    int given = 7000;
    for (std::string const& name : {std::string(GetParam().name), dotted(GetParam().name)}) {
        SCOPED_TRACE(name);
        Integer const id = ++given;
        Object const withId = w.f->createFromString(w.root, String(name), id);
        Object const fresh = w.f->createFromString(w.root, String(name));
        for (Object const& o : {withId, fresh}) {
            ClassObject const c = classObjectOf(o);
            ASSERT_TRUE(c.get());
            EXPECT_EQ(o.getDeviant(), w.root);
            EXPECT_EQ(metaClassOf(o), GetParam().metaClass().get());
            EXPECT_EQ(c->getModelQ5X(w.root).get(), w.model.get());
            EXPECT_TRUE(w.listed(c, w.root));
        }
        EXPECT_EQ(w.model->getObjectById(w.root, id).get(), classObjectOf(withId).get());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ByName, ::testing::ValuesIn(kKinds),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace factory_names_test

namespace factory_names_test {

// The model's listed objects in the root.
int objectCount(FactoryWorld const& w) { return w.model->getObjects(w.root).size(); }

// No key and no value type: an empty object, through every overload, and
// nothing joins the model. Lookup is exact: case, spaces, a NUL and a lone
// surrogate (which converts to U+FFFD) all miss.
TEST(FactoryBadNames, AnswerAnEmptyObjectAndAddNothing)
{
    FactoryWorld w;
    std::u16string loneSurrogate = u"Runnable";
    loneSurrogate += char16_t(0xD800);
    String const names[] = {String(""),
                            String("model"),
                            String(" Runnable"),
                            String("Runnable "),
                            String("runnable"),
                            String("Factory"),
                            String("VLDataAttribute"),
                            String(dotted("Factory")),
                            String(dotted("VLDataAttribute")),
                            String("vlcomponent.Runnable"),
                            String(std::u16string(u"Runnable\0", 9)),
                            String(loneSurrogate),
                            String(std::u16string(1, char16_t(0xDC00)))};
    int const before = objectCount(w);
    for (String const& name : names) {
        SCOPED_TRACE(name.to_string());
        EXPECT_FALSE(w.f->createFromString(w.root, name).get());
        EXPECT_FALSE(w.f->createFromString(w.root, name, String("1")).get());
        EXPECT_FALSE(w.f->createFromString(w.root, name, Integer(8000)).get());
    }
    EXPECT_EQ(objectCount(w), before);
}

// Either name makes a value of the dotted type; the text goes to the value
// factory unchanged, and its refusal passes.
TEST(FactoryValues, SampleTimeModeByEitherNameIsAValueOfTheDottedType)
{
    FactoryWorld w;
    int const before = objectCount(w);
    for (std::string const& name : {std::string("SampleTimeMode"), dotted("SampleTimeMode")}) {
        SCOPED_TRACE(name);
        Object const continuous = w.f->createFromString(w.root, String(name), String("CONTINUOUS"));
        Q5X::ImmutableValueObject const boxed(continuous);
        ASSERT_TRUE(boxed.get());
        EXPECT_EQ(boxed->typeName(), dotted("SampleTimeMode"));
        EXPECT_EQ(vlc::SampleTimeMode(continuous).value(), vlc::SampleTimeMode::CONTINUOUS);
        for (Object const& byDefault :
             {w.f->createFromString(w.root, String(name)), w.f->createFromString(w.root, String(name), Integer(3))}) {
            ASSERT_TRUE(Q5X::ImmutableValueObject(byDefault).get());
            EXPECT_EQ(vlc::SampleTimeMode(byDefault).value(), vlc::SampleTimeMode::PERIODIC);
        }
        std::string const refused =
            testsupport::raisedText([&] { w.f->createFromString(w.root, String(name), String("continuous")); });
        EXPECT_NE(refused.find("cannot convert text to " + dotted("SampleTimeMode")), std::string::npos) << refused;
    }
    EXPECT_EQ(objectCount(w), before);
}

TEST(FactoryValues, AValueTypeTheRuntimeKnowsIsMadeFromTheText)
{
    FactoryWorld w;
    Object const answer = w.f->createFromString(w.root, String(Integer::kTypeName), String("42"));
    EXPECT_EQ(Integer(answer).value(), 42);
    Object const real = w.f->createFromString(w.root, String(Q5X::Real::kTypeName));
    EXPECT_EQ(Q5X::Real(real).value(), 0.0);
    testsupport::expectRaises([&] { w.f->createFromString(w.root, String(Integer::kTypeName), String("x")); },
                              "cannot convert text to Q5X.Integer");
}

// The model's next fresh id shows which overloads asked for one: those
// without an id, for every name.
TEST(FactoryIds, OnlyTheOverloadsWithoutAnIdTakeAFreshOne)
{
    FactoryWorld w;
    auto next = [&] { return w.model->getNextObjectId(w.root).value(); };
    // An id handed out before, so that registering it moves nothing.
    int n = next();
    w.f->createFromString(w.root, String("Runnable"), Integer(n));
    w.f->createFromString(w.root, String("SampleTimeMode"), Integer(n));
    w.f->createFromString(w.root, String("nothing"), Integer(n));
    EXPECT_EQ(next(), ++n);
    std::pair<char const*, char const*> const namesAndTexts[] = {
        {"Runnable", "1"}, {"SampleTimeMode", "CONSTANT"}, {"nothing", "1"}, {"Q5X.Integer", "1"}};
    for (auto const& [name, text] : namesAndTexts) {
        SCOPED_TRACE(name);
        w.f->createFromString(w.root, String(name));
        EXPECT_EQ(next(), n += 2);
        w.f->createFromString(w.root, String(name), String(text));
        EXPECT_EQ(next(), n += 2);
    }
}

// Without a model in d, a fresh id cannot be had, whatever the name.
TEST(FactoryIds, WithoutAModelTheFreshIdOverloadsRaise)
{
    FactoryWorld w;
    w.f->removeModelQ5X(w.root);
    for (char const* name : {"Runnable", "SampleTimeMode", "nothing"}) {
        SCOPED_TRACE(name);
        testsupport::expectRaises([&] { w.f->createFromString(w.root, String(name)); }, testsupport::kNullRef);
        testsupport::expectRaises([&] { w.f->createFromString(w.root, String(name), String("1")); },
                                  testsupport::kNullRef);
    }
    EXPECT_TRUE(Q5X::ImmutableValueObject(w.f->createFromString(w.root, String("SampleTimeMode"), Integer(1))).get());
}

// An object is checked for writability before anything is made; a value
// needs no check.
TEST(FactoryWritability, AReadOnlyDeviantRefusesObjectsButMakesValues)
{
    FactoryWorld w;
    standin::setReadOnly(w.child, true);
    int const before = objectCount(w);
    for (Kind const& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        testsupport::expectRaises([&] { w.f->createFromString(w.child, String(kind.name), Integer(60000)); },
                                  "deviant is not writable");
        testsupport::expectRaises([&] { w.f->createFromString(w.child, String(kind.name)); },
                                  "deviant is not writable");
    }
    EXPECT_EQ(objectCount(w), before);
    EXPECT_FALSE(w.model->getObjectById(w.root, Integer(60000)).get());
    EXPECT_EQ(w.child.impl()->states.size(), 0u);
    EXPECT_TRUE(Q5X::ImmutableValueObject(w.f->createFromString(w.child, String("SampleTimeMode"))).get());
    EXPECT_TRUE(
        Q5X::ImmutableValueObject(w.f->createFromString(w.child, String("SampleTimeMode"), String("CONSTANT"))).get());
    standin::setReadOnly(w.child, false);
}

// Through another model's deviant the factory makes in its own model's
// root, checked for writability there; the other model sees nothing.
TEST(FactoryForeignDeviant, CreatesInTheFactorysModelOnly)
{
    FactoryWorld w;
    FactoryWorld other;
    standin::setReadOnly(other.root, true);
    for (Object const& o : {w.f->createFromString(other.root, String("Runnable")),
                            w.f->createFromString(other.root, String("Runnable"), Integer(70000))}) {
        ClassObject const c = classObjectOf(o);
        ASSERT_TRUE(c.get());
        EXPECT_EQ(o.getDeviant(), w.root);
        EXPECT_EQ(c->getModelQ5X(w.root).get(), w.model.get());
        EXPECT_TRUE(w.listed(c, w.root));
        EXPECT_FALSE(other.model->getObjects(other.root).contains(ClassObject(c.get(), other.root)));
    }
    vlc::Runnable const typed = w.f->createRunnable(other.root);
    EXPECT_EQ(typed.getDeviant(), w.root);
    EXPECT_TRUE(w.listed(typed, w.root));
    EXPECT_EQ(objectCount(other), 0);
    standin::setReadOnly(other.root, false);
}

// The first factory fills the map; later ones leave it.
TEST(FactoryMap, HoldsTheShortAndDottedNameOfEveryKindAfterTwoFactories)
{
    FactoryWorld w;
    vlc::Factory const second = makeFactory(w.model);
    std::map<std::string, FactoryImpl::ObjectKind, std::less<>> expected;
    char const* const names[] = {"Model",       "Parameter",   "DataStore",   "DataPort",  "FunctionPort",
                                 "InterRateData", "Runnable",  "SampleTime",  "Application", "Namespace",
                                 "Task",        "Operation",   "Clock",       "SampleTimeMode"};
    static_assert(std::size(names) == FactoryImpl::kSampleTimeMode + 1);
    for (std::size_t k = 0; k < std::size(names); ++k) {
        expected.emplace(names[k], FactoryImpl::ObjectKind(k));
        expected.emplace(dotted(names[k]), FactoryImpl::ObjectKind(k));
    }
    EXPECT_EQ(FactoryImpl::getObjectKindMap().size(), 28u);
    EXPECT_EQ(FactoryImpl::getObjectKindMap(), expected);
}

} // namespace factory_names_test
