// A data attribute's Type, a one-way reference to a value type, and the
// foundation's type operations answered through it; tried on parameters.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Q5X/Transaction.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace data_attribute_type_test {

using namespace sampletimetest;
namespace fnd = Veltrane::metamodel::foundation;
using fnd::ValueType;
using vlc::Parameter;
using VI = vlc::NSInterface::VLDataAttributeIntf;

// The reference records made while f runs.
template <class F>
std::vector<standin::ReferenceRecord> recordsOf(F&& f)
{
    standin::referenceLog().clear();
    standin::callLogEnabled() = true;
    f();
    standin::callLogEnabled() = false;
    return standin::referenceLog();
}

void expectTypeRecord(standin::ReferenceRecord const& r, char const* op, Deviant d, Deviant target)
{
    EXPECT_EQ(r.op, op);
    EXPECT_EQ(r.deviant, d);
    EXPECT_EQ(r.target, target);
    EXPECT_EQ(r.table, &VI::sIntrospectiveMethods);
    EXPECT_EQ(r.propertyId, 2u);
}

ValueType typeOf(Parameter const& p, Deviant d) { return p->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }

// Both names reach the one stored value type; the foundation's handle is
// the same object seen as a Type.
TEST(DataAttributeType, BothNamesReachTheSameValueType)
{
    World w;
    Parameter const p = Parameter::create(w.model);
    ValueType const vt = ValueType::create(w.model);
    EXPECT_FALSE(p->hasType(w.root));
    p->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, vt);
    EXPECT_TRUE(p->hasType(w.root));
    EXPECT_EQ(p->getType(w.root).get(), vlc::castToFoundationType(vt).get());

    ValueType const other = ValueType::create(w.model);
    p->setType(w.root, vlc::castToFoundationType(other));
    EXPECT_EQ(typeOf(p, w.root).get(), other.get());
    EXPECT_TRUE(p->hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root));
}

// A Type that is no value type converts to nothing: setType removes the
// stored one (dropping its record); setOnlyType stores the empty handle and
// records the given handle's deviant.
TEST(DataAttributeType, ATypeThatIsNoValueTypeClearsIt)
{
    World w;
    Parameter const p = Parameter::create(w.model);
    ValueType const vt = ValueType::create(w.model);
    fnd::Type const plain = fnd::Type::create(w.model);

    p->setType(w.root, vlc::castToFoundationType(vt));
    auto records = recordsOf([&] { p->setType(w.root, plain); });
    EXPECT_FALSE(p->hasType(w.root));
    ASSERT_EQ(records.size(), 1u);
    expectTypeRecord(records[0], "remove", w.root, w.root);

    p->setType(w.root, vlc::castToFoundationType(vt));
    fnd::Type const plainInChild(plain.get(), w.child);
    records = recordsOf([&] { p->setOnlyType(w.root, plainInChild); });
    EXPECT_FALSE(p->hasType(w.root));
    ASSERT_EQ(records.size(), 1u);
    expectTypeRecord(records[0], "set", w.root, w.child);
}

// The same value type again, also through another deviant's handle or the
// other name, records and writes nothing.
TEST(DataAttributeType, TheSameValueTypeWritesNothing)
{
    World w(true);
    Parameter const p = Parameter::create(w.model);
    ValueType const vt = ValueType::create(w.model);
    p->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, vt);
    Q5X::Transaction t(w.child);
    ValueType const inRoot(vt.get(), w.root);
    auto const records = recordsOf([&] {
        p->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.child, inRoot);
        p->setOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.child, inRoot);
        p->setType(w.child, vlc::castToFoundationType(inRoot));
        p->setOnlyType(w.child, vlc::castToFoundationType(inRoot));
    });
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(World::ownsState(p, w.child));
    EXPECT_EQ(World::snapshotIn(p, w.child), nullptr);
    t.commit();
}

// Every remover takes the write state and drops the record, also without a
// type; setOnlyType with an invalid type acts as removeType.
TEST(DataAttributeType, EveryRemoverTakesTheWriteStateAndDropsTheRecord)
{
    struct Case {
        char const* name;
        std::function<void(Parameter const&, Deviant)> remove;
    };
    Case const cases[] = {
        {"removeType", [](Parameter const& p, Deviant d) { p->removeType(d); }},
        {"removeOnlyType", [](Parameter const& p, Deviant d) { p->removeOnlyType(d); }},
        {"remove (long name)",
         [](Parameter const& p, Deviant d) { p->removeVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }},
        {"removeOnly (long name)",
         [](Parameter const& p, Deviant d) { p->removeOnlyVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d); }},
        {"setOnlyType(invalid)", [](Parameter const& p, Deviant d) { p->setOnlyType(d, fnd::Type()); }},
        {"setType(invalid)", [](Parameter const& p, Deviant d) { p->setType(d, fnd::Type()); }},
    };
    for (Case const& c : cases) {
        for (bool withType : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withType ? " with a type" : " without a type"));
            World w;
            Parameter const p = Parameter::create(w.model);
            ValueType const vt = ValueType::create(w.model);
            if (withType)
                p->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, vt);
            auto const records = recordsOf([&] { c.remove(p, w.child); });
            EXPECT_TRUE(World::ownsState(p, w.child));
            EXPECT_FALSE(p->hasType(w.child));
            EXPECT_EQ(p->hasType(w.root), withType) << "the root keeps its own";
            ASSERT_EQ(records.size(), 1u);
            expectTypeRecord(records[0], "remove", w.child, w.child);
        }
    }
}

// One-way: a value type of another model is taken, with no cross-model
// check, and its record names that model's deviant.
TEST(DataAttributeType, AValueTypeOfAnotherModelIsAccepted)
{
    World w;
    World other;
    Parameter const p = Parameter::create(w.model);
    ValueType const foreign = ValueType::create(other.model);
    auto const records = recordsOf([&] { p->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, foreign); });
    EXPECT_EQ(typeOf(p, w.root).get(), foreign.get());
    EXPECT_TRUE(p->hasType(w.root));
    ASSERT_EQ(records.size(), 1u);
    expectTypeRecord(records[0], "set", w.root, other.root);
}

} // namespace data_attribute_type_test
