// Reading and writing operations and parameters: the attribute families in
// the root and a child deviant, the creates with values, and the foundation
// levels reached through the foundation's bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Q5X/Transaction.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace operation_parameter_access_test {

using namespace sampletimetest;
using Q5X::ClassObject;
using Q5X::String;
namespace fnd = Veltrane::metamodel::foundation;
using vlc::Operation;
using vlc::Parameter;

// One text attribute of one class, on a new object.
struct Text {
    // Kept next to the accessors so that a test can ask about the state and snapshot of the object
    // whose text it changes.
    ClassObject object;
    std::function<bool(Deviant)> has;
    std::function<void(Deviant)> remove;
    std::function<String(Deviant)> get;
    std::function<void(Deviant, String const&)> set;
};

// The four accessors are member pointers passed as template arguments, which lets one body serve
// any handle class. The table passes a temporary handle for h, so the lambdas must capture it by
// copy; a captured reference would dangle as soon as make returns.
template <class H, auto Has, auto Remove, auto Get, auto Set>
Text textOf(H const& h)
{
    return {vlc::toClassObject(h), [h](Deviant d) { return (h.get()->*Has)(d); }, [h](Deviant d) { (h.get()->*Remove)(d); },
            [h](Deviant d) { return (h.get()->*Get)(d); }, [h](Deviant d, String const& v) { (h.get()->*Set)(d, v); }};
}

using OI = vlc::NSInterface::OperationIntf;
using VI = vlc::NSInterface::VLDataAttributeIntf;

// The case holds a factory rather than a finished Text, because the object has to be created in
// the model of the World that each round sets up.
struct TextCase {
    char const* name;
    Text (*make)(Model const&);
};
// The QID accessors are members of the data attribute interface and are applied to a Parameter,
// which works because a pointer to a base member can be used on a derived object.
TextCase const kTexts[] = {
    {"body",
     [](Model const& m) { return textOf<Operation, &OI::hasBody, &OI::removeBody, &OI::getBody, &OI::setBody>(Operation::create(m)); }},
    {"language",
     [](Model const& m) {
         return textOf<Operation, &OI::hasLanguage, &OI::removeLanguage, &OI::getLanguage, &OI::setLanguage>(
             Operation::create(m));
     }},
    {"QID",
     [](Model const& m) { return textOf<Parameter, &VI::hasQID, &VI::removeQID, &VI::getQID, &VI::setQID>(Parameter::create(m)); }},
};

using testsupport::kPlaces;
using testsupport::Place;

// has answers true on a new object without reading; remove reads and writes
// nothing; an equal text makes no state and no snapshot, while a case-only
// or trailing-blank difference is written.
TEST(OperationParameterAccess, TextAttributesCompareByUnitsAndCannotBeUnset)
{
    // Three texts in two places give six rounds, each with its own world and object.
    for (TextCase const& c : kTexts) {
        for (Place const& at : kPlaces) {
            SCOPED_TRACE(std::string(c.name) + " in the " + at.name);
            World w(true);
            Text const t = c.make(w.model);
            Deviant const d = at.child ? w.child : w.root;
            // Written in the root before the transaction opens, so the child starts with an
            // inherited "Step" and this setup leaves no snapshot that the checks below could
            // mistake for a later write.
            t.set(w.root, "Step");
            Q5X::Transaction tx(d);
            EXPECT_TRUE(t.has(d));
            t.remove(d);
            t.set(d, "Step");
            // State ownership is checked for the child only: the root already owns the state from
            // the setup, so there a missing snapshot is the one sign that nothing was written.
            if (at.child) {
                EXPECT_FALSE(World::ownsState(t.object, d)) << "nothing was written";
                EXPECT_EQ(World::snapshotIn(t.object, d), nullptr);
            } else {
                EXPECT_EQ(World::snapshotIn(t.object, d), nullptr);
            }
            EXPECT_EQ(t.get(d), String("Step"));

            // Only the case of the first letter differs from "Step", yet this counts as a change:
            // deviant d now owns a state and has a snapshot.
            t.set(d, "step");
            EXPECT_EQ(t.get(d), String("step"));
            EXPECT_TRUE(World::ownsState(t.object, d));
            EXPECT_NE(World::snapshotIn(t.object, d), nullptr);
            // The length grows from 4 to 5 by a single blank, which must survive the write and the
            // later remove.
            t.set(d, "step ");
            EXPECT_EQ(t.get(d), String("step "));
            t.remove(d);
            EXPECT_EQ(t.get(d), String("step ")) << "remove changes nothing";
            tx.commit();
        }
    }
}

TEST(OperationParameterAccess, IsStaticKeepsFalseUntilTrueIsWritten)
{
    for (Place const& at : kPlaces) {
        SCOPED_TRACE(at.name);
        World w(true);
        // This create takes body, language and name but no flag, so isStatic begins with its
        // default. That makes the later write of false an equal one.
        Operation const op = Operation::create(w.model, "b", "l", "n");
        Deviant const d = at.child ? w.child : w.root;
        Q5X::Transaction tx(d);
        EXPECT_TRUE(op->hasIsStatic(d));
        EXPECT_FALSE(op->isStatic(d).value());
        op->setIsStatic(d, false);
        EXPECT_EQ(World::snapshotIn(op, d), nullptr) << "an equal flag writes nothing";
        // Called between the two writes, so the snapshot found afterwards belongs to the write of
        // true; the missing one was checked before this call.
        op->removeIsStatic(d);
        op->setIsStatic(d, true);
        EXPECT_TRUE(op->isStatic(d).value());
        EXPECT_NE(World::snapshotIn(op, d), nullptr);
        // Removing does not bring back the default: the flag still answers true afterwards.
        op->removeIsStatic(d);
        EXPECT_TRUE(op->isStatic(d).value());
        tx.commit();
    }
}

// The creates with values set them in the model's deviant; isStatic keeps
// false, and the parameter's Type is recorded once, with the data
// attribute's table.
TEST(OperationParameterAccess, CreatesWithValuesSetThem)
{
    World w;
    // The three texts differ from one another, so swapped arguments would show in the reads that
    // follow.
    Operation const op = Operation::create(w.model, "x = 1;", "C", "initialize");
    EXPECT_EQ(op->getBody(w.root), String("x = 1;"));
    EXPECT_EQ(op->getLanguage(w.root), String("C"));
    EXPECT_EQ(op->getName(w.root), String("initialize"));
    EXPECT_FALSE(op->isStatic(w.root).value());
    // The id comes first and the texts keep their order. Empty body and language are accepted, and
    // the name still arrives.
    Operation const withId = Operation::createWithId(w.model, 77, "", "", "terminate");
    EXPECT_EQ(withId->getId().value(), 77);
    EXPECT_EQ(withId->getName(w.root), String("terminate"));

    // Created before the log is cleared and switched on, so making the value type cannot add to
    // the single record expected below.
    fnd::ValueType const vt = fnd::ValueType::create(w.model);
    // The log may hold records from earlier work. It is cleared first and enabled around one
    // create only, so its size speaks for that call alone.
    standin::referenceLog().clear();
    standin::callLogEnabled() = true;
    Parameter const p = Parameter::create(w.model, "qid://gain", vt, "gain");
    standin::callLogEnabled() = false;
    EXPECT_EQ(p->getQID(w.root), String("qid://gain"));
    EXPECT_EQ(p->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root).get(), vt.get());
    EXPECT_EQ(p->getName(w.root), String("gain"));
    // A fatal check, because the lines after it index the first record and would read past the end
    // of an empty log.
    ASSERT_EQ(standin::referenceLog().size(), 1u);
    EXPECT_EQ(standin::referenceLog()[0].op, "set");
    // The table is recognised by its address, which tells the data attribute's property 2 from a
    // property with the same number in another interface's table.
    EXPECT_EQ(standin::referenceLog()[0].table, &VI::sIntrospectiveMethods);
    EXPECT_EQ(standin::referenceLog()[0].propertyId, 2u);
    EXPECT_TRUE(w.listed(p, w.root));
    EXPECT_TRUE(w.listed(op, w.root));
}

// The foundation's bodies reach the operation's stored sequences through
// their own levels; a child's first write copies them.
TEST(OperationParameterAccess, OperationsKeepTheFoundationSequences)
{
    World w;
    Operation const op = Operation::create(w.model);
    fnd::Parameter const fp = fnd::Parameter::create(w.model);
    fnd::ElementImport const import = fnd::ElementImport::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    // One object goes into each of three sequences. The members union then counts 1, the parameter
    // alone, while the elements union counts 3, with the import and the comment added.
    op->getOwnedParameters(w.root).append(fp);
    op->getElementImports(w.root).append(import);
    op->getOwnedComments(w.root).append(comment);
    EXPECT_EQ(fnd::Element(fp)->getOwner(w.root).get(), vlc::castToElement(op).get()) << "the association view adopts";
    EXPECT_EQ(op->getOwnedMembers(w.root).size(), 1);
    EXPECT_EQ(op->getOwnedElements(w.root).size(), 3);

    // Only the body is written, but this first write gives the child a state of its own, which
    // must bring along the sequences filled in the root.
    op->setBody(w.child, "changed");
    EXPECT_TRUE(World::ownsState(op, w.child));
    EXPECT_TRUE(op->getOwnedParameters(w.child).contains(fp));
    EXPECT_TRUE(op->getElementImports(w.child).contains(import));
    EXPECT_TRUE(op->getOwnedComments(w.child).contains(comment));
    // Clearing works on the child's copy. If both states shared one sequence, the root would lose
    // its parameter here.
    op->getOwnedParameters(w.child).clear();
    EXPECT_TRUE(op->getOwnedParameters(w.root).contains(fp)) << "the root keeps its own";
}

// A parameter owns its default value and its owned type: the foundation's
// setters adopt them, each with its own has-bit.
TEST(OperationParameterAccess, ParametersOwnDefaultValueAndOwnedType)
{
    World w;
    Parameter const p = Parameter::create(w.model);
    fnd::ValueSpecification const value = fnd::ValueSpecification::create(w.model);
    fnd::Type const owned = fnd::Type::create(w.model);
    // Both bits start unset, and the values are then set one at a time, so a setter that touched
    // the wrong bit would be caught in between.
    EXPECT_FALSE(p->hasDefaultValue(w.root));
    EXPECT_FALSE(p->hasOwnedType(w.root));
    p->setDefaultValue(w.root, value);
    EXPECT_TRUE(p->hasDefaultValue(w.root));
    EXPECT_FALSE(p->hasOwnedType(w.root));
    p->setOwnedType(w.root, owned);
    EXPECT_TRUE(p->hasOwnedType(w.root));
    EXPECT_EQ(fnd::Element(value)->getOwner(w.root).get(), vlc::castToElement(p).get());
    EXPECT_EQ(fnd::Element(owned)->getOwner(w.root).get(), vlc::castToElement(p).get());
    // The two contained objects are the default value and the owned type; no comment or stereotype
    // was added.
    EXPECT_EQ(p->getContaineeQ5Xs(w.root).size(), 2);
    // Removing the default value also clears its owner, while the owned type set beside it stays
    // in place.
    p->removeDefaultValue(w.root);
    EXPECT_FALSE(p->hasDefaultValue(w.root));
    EXPECT_FALSE(fnd::Element(value)->hasOwner(w.root));
    EXPECT_TRUE(p->hasOwnedType(w.root));
}

} // namespace operation_parameter_access_test
