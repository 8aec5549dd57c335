// Typed sequences of the package's classes: their dotted names, the
// element check's message, and the handles that a walk yields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BindingTestObjects.h"
#include "RaisedText.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"

namespace bindings_sequences_test {

using namespace bindingtest;
using namespace ::Veltrane::metamodel::vlcomponent;
using Q5X::Generic::Ref;

// Each class in the pack gets its own empty temporary storage, and the braced list evaluates them
// left to right. The names therefore come back in argument order and can be compared position by
// position with a plain list.
template <class... Xs>
std::vector<std::string> storageNames()
{
    return {Q5X::MultiIndexImpl<Xs>().generic_typeName(false, false)...};
}

TEST(PackageSequenceNames, StoragesOfEveryPackageClassAnswerTheirDottedName)
{
    std::vector<std::string> expected;
    for (char const* shortName : {"Model", "Parameter", "DataStore", "DataPort", "FunctionPort", "InterRateData",
                                  "Runnable", "VLDataAttribute", "Factory", "SampleTime", "Application", "Namespace",
                                  "Task", "Operation", "Clock"})
        expected.push_back(std::string("Veltrane.metamodel.vlcomponent.SequenceOf") + shortName);
    // The extra parentheses keep the commas of the template argument list from splitting the
    // macro's arguments.
    EXPECT_EQ((storageNames<Model, Parameter, DataStore, DataPort, FunctionPort, InterRateData, Runnable,
                            VLDataAttribute, Factory, SampleTime, Application, Namespace, Task, Operation, Clock>()),
              expected);
    // With both flags set, "Immutable" appears twice, once before the sequence and once before the
    // element class. The rows above pass false for both and get neither.
    EXPECT_EQ(Q5X::MultiIndexImpl<Clock>().generic_typeName(true, true),
              "Veltrane.metamodel.vlcomponent.ImmutableSequenceOfImmutableClock");
}

struct PackageSequences : ::testing::Test, TwoModels {
    TestModel first, second;
    TestClock clock;

    PackageSequences()
    {
        first.setRoot(root);
        second.setRoot(root);
        clock.setRoot(root);
    }

    // A counted view of first and second whose elements carry secondChild.
    SequenceOfModel strayView(Deviant handleDeviant)
    {
        // The elements are put in secondChild while the sequence handle gets handleDeviant. A walk
        // that passed an element's own deviant through would therefore show up as a mismatch.
        std::vector<Ref> elements;
        for (TestModel* m : {&first, &second})
            elements.emplace_back(identityOf(m), secondChild, &Q5X::objectRefManager);
        return SequenceOfModel(new ListView(std::move(elements)), handleDeviant);
    }
};

TEST_F(PackageSequences, TheElementCheckNamesThePackagesSequence)
{
    Q5X::MultiIndexImpl<Model> storage;
    SequenceOfModel const models(&storage, child);
    // The first row goes through the typed append with a handle that holds no object. The second
    // has to use generic_add on the storage, because the typed interface would not accept a Clock.
    std::pair<char const*, std::function<void()>> const wrongElements[] = {
        {"empty handle", [&] { models.append(Model()); }},
        {"a clock", [&] { storage.generic_add(child, Q5X::toGenericRef(Clock(&clock, child))); }},
    };
    for (auto const& [name, add] : wrongElements) {
        SCOPED_TRACE(name);
        EXPECT_NE(testsupport::raisedText(add).find(
                      "null object while inserting into Veltrane.metamodel.vlcomponent.SequenceOfModel"),
                  std::string::npos);
    }
    // A refused element must leave no trace, neither an entry in the storage nor a reference on
    // the clock.
    EXPECT_EQ(models.size(), 0);
    EXPECT_EQ(clock.numRef(), 0);
}

// Each element handle of a walk is the element's object through the
// class's interface, in the sequence handle's deviant: not in the deviant
// the view put into the element.
TEST_F(PackageSequences, WalksYieldHandlesInTheSequencesDeviant)
{
    std::vector<NSInterface::ModelIntf*> const expected{&first, &second};
    // The second row covers a sequence handle in other, whose element handles report root instead.
    // The expected deviant is thus given separately from the handle's own.
    for (auto const& [handleDeviant, shown] : {std::pair{child, child}, std::pair{other, root}}) {
        SequenceOfModel const models = strayView(handleDeviant);
        // This confirms the setup: the raw element still carries secondChild, so the checks below
        // can tell the two deviants apart.
        ASSERT_EQ(castToModel(models->generic_at(child, 0)).getDeviant(), secondChild);

        std::vector<NSInterface::ModelIntf*> iterated, ranged;
        for (auto it = models.begin(); it != models.end(); ++it) {
            Model const m = *it;
            iterated.push_back(m.get());
            EXPECT_EQ(m.getDeviant(), shown);
        }
        // SequenceRange is driven by hand here: continueLoop tests, current yields the handle and
        // endPass advances. It must agree with the iterator loop in both objects and deviants.
        for (Q5X::SequenceRange<Model> range(models); range.continueLoop(); range.endPass()) {
            Model const m = range.current();
            ranged.push_back(m.get());
            EXPECT_EQ(m.getDeviant(), shown);
        }
        EXPECT_EQ(iterated, expected);
        EXPECT_EQ(ranged, expected);
        EXPECT_EQ(first.numRef(), 1); // the view's own element only
    }
    // The view went out of scope with models at the end of each pass, and its element references
    // must have gone with it.
    EXPECT_EQ(first.numRef(), 0);
    EXPECT_EQ(second.numRef(), 0);
}

} // namespace bindings_sequences_test
