// Derived unions built by the union frame: part order, the converters in
// both directions, removal through a union, fresh views on every call, one
// filtered view per part, and what a failed build leaves behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "BindingTestObjects.h"
#include "RaisedText.h"
#include "kernel/containers/sequence/UnionBuilder.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"

namespace bindings_unions_test {

using namespace bindingtest;
using namespace ::Veltrane::metamodel::vlcomponent;
using Q5X::buildUnion;
using Q5X::ClassObject;
using Q5X::SequenceRef;
using Q5X::combined_sequence_internal::GenericCombinedSequence;
using Q5X::filtered_sequence_internal::filterTable;
using Q5X::filtered_sequence_internal::GenericFilteredSequence;
using Q5X::Generic::Ref;

// A stereotype, a comment, two models and a clock, stored in parts of their
// own types (and the comment and the clock once more as foundation elements).
struct Unions : ::testing::Test, TwoModels {
    TestStereotype stereotype;
    TestComment comment;
    TestModel firstModel, secondModel;
    TestClock clock;

    Q5X::MultiIndexImpl<Q5X::StereotypeObject> stereotypeStore;
    Q5X::MultiIndexImpl<fnd::Comment> commentStore;
    Q5X::MultiIndexImpl<Model> modelStore;
    Q5X::MultiIndexImpl<Clock> clockStore;
    Q5X::MultiIndexImpl<fnd::Element> elementStore;

    Q5X::SequenceOfStereotypeObject stereotypes{&stereotypeStore, child};
    fnd::SequenceOfComment comments{&commentStore, child};
    SequenceOfModel models{&modelStore, child};
    SequenceOfClock clocks{&clockStore, child};
    fnd::SequenceOfElement elements{&elementStore, child};

    Unions()
    {
        for (testsupport::PackageTestObject<NSInterface::ModelIntf>* m : {&firstModel, &secondModel})
            m->setRoot(root);
        clock.setRoot(root);
        stereotypes.append(Q5X::StereotypeObject(&stereotype, child));
        comments.append(fnd::Comment(&comment, child));
        models.append(Model(&firstModel, child));
        models.append(Model(&secondModel, child));
        clocks.append(Clock(&clock, child));
        elements.append(castToElement(fnd::Comment(&comment, child)));
        elements.append(castToElement(Clock(&clock, child)));
    }
};

// The objects a sequence presents, in order; every element handle must be
// in the sequence's deviant.
template <class Y>
std::vector<Q5X::ReferenceCountingIntf*> objectsOf(Q5X::Sequence<Y> const& s)
{
    std::vector<Q5X::ReferenceCountingIntf*> out;
    for (auto it = s.begin(); it != s.end(); ++it) {
        Y const element = *it;
        EXPECT_EQ(element.getDeviant(), s.getDeviant());
        out.push_back(identityOfHandle(element));
    }
    return out;
}

GenericCombinedSequence const* combinedOf(SequenceRef const& u)
{
    return dynamic_cast<GenericCombinedSequence const*>(u.get());
}

TEST_F(Unions, PresentThePartsOneAfterTheOtherInTheGivenOrder)
{
    std::vector<Q5X::ReferenceCountingIntf*> const expected{identityOf(&stereotype), identityOf(&comment),
                                                            identityOf(&firstModel), identityOf(&secondModel),
                                                            identityOf(&clock)};
    EXPECT_EQ(objectsOf(buildUnion<ClassObject>(child, stereotypes, comments, models, clocks)), expected);
    EXPECT_EQ(objectsOf(buildUnion<ClassObject>(secondChild, Q5X::SequenceList(stereotypes, comments, models, clocks))),
              expected);
}

TEST_F(Unions, ElementsOfAnotherKindConvertToNullAndAreNotShown)
{
    Ref const ofComment = Q5X::toGenericRef(fnd::Comment(&comment, child));
    Ref const ofClock = Q5X::toGenericRef(Clock(&clock, child));
    Ref const ofModel = Q5X::toGenericRef(Model(&firstModel, child));
    struct Row {
        char const* name;
        Ref converted;
        void* expected;
    };
    Row const rows[] = {
        {"Element to NamedElement, a comment", filterTable<fnd::Element, fnd::NamedElement>.toView(nullptr, ofComment),
         nullptr},
        {"Element to NamedElement, a clock", filterTable<fnd::Element, fnd::NamedElement>.toView(nullptr, ofClock),
         ofClock.value()},
        {"back from ClassObject to Model, a clock", filterTable<Model, ClassObject>.fromView(nullptr, ofClock),
         nullptr},
        {"back from ClassObject to Model, a model", filterTable<Model, ClassObject>.fromView(nullptr, ofModel),
         ofModel.value()},
        {"Operation to Operation, a model", filterTable<fnd::Operation, fnd::Operation>.toView(nullptr, ofModel),
         nullptr},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.converted.value(), row.expected);
    }

    // A union of one part is its filtered view alone.
    auto const members = buildUnion<fnd::NamedElement>(child, elements);
    EXPECT_NE(dynamic_cast<GenericFilteredSequence const*>(members.get()), nullptr);
    EXPECT_EQ(objectsOf(members), (std::vector<Q5X::ReferenceCountingIntf*>{identityOf(&clock)}));
}

// A removal reaches the part that holds the element, through its backward
// converter; a part whose converter answers null never sees the element.
TEST_F(Unions, RemovalReachesOnlyThePartThatHoldsTheElement)
{
    auto const containees = buildUnion<ClassObject>(child, clocks, models);
    EXPECT_EQ(containees.remove(toClassObject(Model(&firstModel, child))), 1);
    EXPECT_EQ(models.size(), 1);
    EXPECT_EQ(clocks.size(), 1);
    EXPECT_EQ(containees.remove(Q5X::StereotypeObject(&stereotype, child)), 0);
    EXPECT_EQ(containees.remove(toClassObject(Clock(&clock, child))), 1);
    EXPECT_EQ(objectsOf(containees), (std::vector<Q5X::ReferenceCountingIntf*>{identityOf(&secondModel)}));
    EXPECT_EQ(firstModel.numRef(), 0);
    EXPECT_EQ(clock.numRef(), 1); // the foundation elements' part still holds it
}

TEST_F(Unions, EveryCallBuildsNewViews)
{
    auto const once = buildUnion<ClassObject>(child, stereotypes, models);
    auto const again = buildUnion<ClassObject>(child, stereotypes, models);
    ASSERT_NE(once.get(), again.get());
    for (std::size_t part = 0; part < 2; ++part)
        EXPECT_NE(combinedOf(once)->parts()[part].get(), combinedOf(again)->parts()[part].get());
}

template <std::size_t... I>
Q5X::Sequence<ClassObject> unionOfCopies(SequenceOfModel const& part, std::index_sequence<I...>)
{
    return buildUnion<ClassObject>(part.getDeviant(), ((void)I, part)...);
}

// n parts: exactly n filtered views and room for no more.
template <std::size_t N>
void expectOneFilteredViewPerPart(SequenceOfModel const& part)
{
    SCOPED_TRACE(N);
    auto const u = unionOfCopies(part, std::make_index_sequence<N>());
    ASSERT_NE(combinedOf(u), nullptr);
    EXPECT_EQ(combinedOf(u)->parts().size(), N);
    EXPECT_EQ(combinedOf(u)->parts().capacity(), N);
}

// For each size of union that the package builds.
template <std::size_t... Ns>
void expectOneFilteredViewPerPart(SequenceOfModel const& part, std::index_sequence<Ns...>)
{
    (expectOneFilteredViewPerPart<Ns>(part), ...);
}

TEST_F(Unions, HoldExactlyOneFilteredViewPerPart)
{
    expectOneFilteredViewPerPart(models, std::index_sequence<2, 3, 4, 5, 6, 7, 8, 13>());
}

// A part view is held by its filtered view while the union lives; a build
// that fails on a null part releases everything it made.
TEST_F(Unions, ReleaseTheirPartsAndWhatAFailedBuildMade)
{
    std::vector<Ref> shown{Q5X::toGenericRef(Model(&firstModel, child))};
    SequenceOfModel const counted(new ListView(std::move(shown)), child);
    {
        auto const u = buildUnion<ClassObject>(child, counted, clocks);
        EXPECT_GT(counted->numRef(), 1); // the filtered view and its cached iterators
    }
    EXPECT_EQ(counted->numRef(), 1);

    std::string const failure =
        testsupport::raisedText([&] { buildUnion<ClassObject>(child, counted, SequenceOfClock()); });
    EXPECT_NE(failure.find(Q5X::kNullSequenceMessage), std::string::npos) << failure;
    EXPECT_EQ(counted->numRef(), 1);
    EXPECT_EQ(firstModel.numRef(), 2); // the model part and the view's element
}

} // namespace bindings_unions_test
