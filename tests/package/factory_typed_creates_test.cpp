// The factory's typed creates: each pair answers its class in the factory's
// model, the value forms set their values in the order of the parameters,
// and a factory state answers empty handles.
#include <gtest/gtest.h>

#include <string>

#include "FactoryWorld.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"

namespace factory_typed_creates_test {

using namespace factorytest;
namespace fnd = ::Veltrane::metamodel::foundation;
using Q5X::Real;

// Reduces every typed handle to one ClassObject, so that creates with different return types fit
// the same function pointer signature in the table. An empty handle has to come out empty, because
// the state test below judges the result by its get().
template <class H>
ClassObject asClassObject(H const& h)
{
    return Q5X::convertHandle<ClassObject>(h);
}

// One create pair: the object without values, and with values whose name
// (where the class has one) is "named".
struct TypedCreate {
    // Used as the suffix of the test name by the generator at the instantiation, so it must be
    // unique in the table and hold only letters, digits or underscores.
    char const* name;
    Q5X::ImmutableClass (*metaClass)();
    // Both creates are lambdas without captures, which is what lets them convert to plain function
    // pointers. The values of the second are built inside its body, so each call gets new ones.
    ClassObject (*plain)(FactoryIntf*, Deviant);
    ClassObject (*valued)(FactoryIntf*, Deviant);
};

// X is turned into the name and pasted into the metaclass and method names, and the variadic part
// carries the values with their commas. QZ_TYPED(SampleTime, Real(0.5)) yields the name
// "SampleTime", vlc::ImmutableSampleTime::MetaClass, f->createSampleTime(d) and
// f->createSampleTime(d, Real(0.5)).
#define QZ_TYPED(X, ...)                                                                                    \
    TypedCreate                                                                                             \
    {                                                                                                       \
        #X, &vlc::Immutable##X::MetaClass, [](FactoryIntf* f, Deviant d) { return asClassObject(f->create##X(d)); }, \
            [](FactoryIntf* f, Deviant d) { return asClassObject(f->create##X(d, __VA_ARGS__)); }           \
    }

// The partners in these rows are empty handles, so the valued creates must cope with nothing to
// link. Where a row passes "named", it stands last, as the name is the last parameter; the
// SampleTime row passes none.
TypedCreate const kCreates[] = {
    QZ_TYPED(Model, vlc::Operation(), String("named")),
    QZ_TYPED(Parameter, String("q"), fnd::ValueType(), String("named")),
    QZ_TYPED(DataStore, String("q"), fnd::ValueType(), String("named")),
    QZ_TYPED(DataPort, vlc::Runnable(), vlc::SampleTime(), String("q"), fnd::ValueType(), String("named")),
    QZ_TYPED(FunctionPort, vlc::SampleTime(), String("b"), String("C"), String("named")),
    QZ_TYPED(InterRateData, vlc::Runnable(), vlc::Runnable(), String("q"), fnd::ValueType(), String("named")),
    QZ_TYPED(Runnable, vlc::SampleTime(), String("b"), String("C"), String("named")),
    QZ_TYPED(SampleTime, Real(0.5)),
    QZ_TYPED(Application, vlc::Namespace(), fnd::Domain(), String("named")),
    QZ_TYPED(Namespace, String("named")),
    QZ_TYPED(Task, Integer(3), String("named")),
    QZ_TYPED(Operation, String("b"), String("C"), String("named")),
    QZ_TYPED(Clock, Real(0.1), Real(10.0), String("named")),
};
#undef QZ_TYPED

class TypedCreates : public ::testing::TestWithParam<TypedCreate> {
protected:
    // The framework builds a new fixture for each test, so no object made for one row shows up in
    // the counts of another.
    FactoryWorld w;
};

TEST_P(TypedCreates, EachAnswersItsClassInTheFactorysModel)
{
    // The handle must carry the deviant that was asked for, child as well as root, and the object
    // must be listed there.
    for (Deviant const d : {w.root, w.child}) {
        for (ClassObject const& c : {GetParam().plain(w.f, d), GetParam().valued(w.f, d)}) {
            ASSERT_TRUE(c.get());
            EXPECT_EQ(c.getDeviant(), d);
            EXPECT_EQ(c->getMetaClass().get(), GetParam().metaClass().get());
            EXPECT_EQ(c->getModelQ5X(d).get(), w.model.get());
            EXPECT_TRUE(w.listed(c, d));
        }
        // This makes one more object just to read its name. The conversion comes out empty for a
        // class that is no named element, and then there is nothing to compare.
        fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(GetParam().valued(w.f, d));
        if (named.get()) {
            EXPECT_EQ(named->getName(d), String("named"));
        }
    }
}

// A factory state creates nothing.
TEST_P(TypedCreates, OnAStateEachAnswersAnEmptyHandle)
{
    // The state has the same interface as the factory, so the functions of the table run on it
    // unchanged.
    FactoryIntf* const state = FactoryWorld::stateAs(w.factory, w.root);
    // An empty answer alone would not show that nothing was made, so the model's object count is
    // compared as well.
    int const before = w.model->getObjects(w.root).size();
    EXPECT_FALSE(GetParam().plain(state, w.root).get());
    EXPECT_FALSE(GetParam().valued(state, w.root).get());
    EXPECT_EQ(w.model->getObjects(w.root).size(), before);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TypedCreates, ::testing::ValuesIn(kCreates),
                         [](auto const& info) { return std::string(info.param.name); });

// The initialize operation is set before the name: one of another model
// raises with the model made and still unnamed.
TEST(TypedCreateOrder, ModelSetsInitializeBeforeName)
{
    FactoryWorld w;
    FactoryWorld other;
    // The operation lives in the other world's model, so linking it to a model object made in w
    // must raise.
    vlc::Operation const foreign = vlc::Operation::create(other.model);
    // The old count doubles as the index of the new object: with 0 objects before, the list has 1
    // afterwards and the new one is at(0).
    int const before = w.model->getObjects(w.root).size();
    testsupport::expectRaises([&] { w.f->createModel(w.root, foreign, String("late")); },
                              "Cross-model bi-directional associations are currently disallowed!");
    auto const objects = w.model->getObjects(w.root);
    ASSERT_EQ(objects.size(), before + 1);
    vlc::Model const made = Q5X::convertHandle<vlc::Model>(objects.at(before));
    ASSERT_TRUE(made.get());
    // An empty name proves that the exception came before the name was set. Were the order
    // reversed, this would read "late".
    EXPECT_EQ(made->getName(w.root), String());

    // With an operation of the same model the link is allowed, so the create runs to its end and
    // both values arrive.
    vlc::Operation const init = vlc::Operation::create(w.model);
    vlc::Model const named = w.f->createModel(w.root, init, String("m"));
    EXPECT_EQ(named->getInitialize(w.root).get(), init.get());
    EXPECT_EQ(named->getName(w.root), String("m"));
}

TEST(TypedCreateOrder, SampleTimeSetsThePeriodAndKeepsPeriodic)
{
    FactoryWorld w;
    vlc::SampleTime const st = w.f->createSampleTime(w.root, Real(0.25));
    // Exact comparison is fine here, as 0.25 has an exact binary form and is handed through
    // without arithmetic.
    EXPECT_EQ(st->getPeriod(w.root).value(), 0.25);
    EXPECT_EQ(st->getMode(w.root).value(), vlc::SampleTimeMode::PERIODIC);
}

TEST(TypedCreateOrder, DataPortIsListedInItsRunnable)
{
    FactoryWorld w;
    vlc::Runnable const r = w.f->createRunnable(w.root);
    vlc::SampleTime const st = w.f->createSampleTime(w.root);
    vlc::DataPort const port = w.f->createDataPort(w.root, r, st, String("q"), fnd::ValueType(), String("in"));
    EXPECT_EQ(port->getRunnable(w.root).get(), r.get());
    EXPECT_EQ(port->getSampleTime(w.root).get(), st.get());
    // The create was given only the runnable, yet the port must also appear in that runnable's
    // list: setting one end has to maintain the other.
    EXPECT_TRUE(r->getDataPorts(w.root).contains(port));
    EXPECT_EQ(port->getQID(w.root), String("q"));
}

} // namespace factory_typed_creates_test
