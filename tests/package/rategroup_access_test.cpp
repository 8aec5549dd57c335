// The lists of the rate-group classes, their one-way references and
// attributes, their states and copies, and their creation with values.
#include <gtest/gtest.h>

#include "Q5X/Transaction.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RaisedText.h"
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"

namespace rategroup_access_test {

using namespace rategrouptest;
using Objects = std::vector<ClassObjectIntf const*>;

// Adding through a list's association view sets the partner's end and
// removing clears it; the view without association changes this end only.
TEST(RateGroupLists, TheAssociationViewKeepsThePartnerEndInStep)
{
    World w;
    Deviant const d = w.root;
    Runnable const r = makeRunnable(w.model);
    Task const task = Task::create(w.model, 1, "t");
    DataStore const store = DataStore::create(w.model);
    DataPort const port = DataPort::create(w.model);

    // Three shapes of association are covered: a list whose partner holds a single reference (task
    // and runnable), a list whose partner holds a list (store and reader), and a list on the
    // runnable's own side (its ports).
    task->getRunnables(d).append(r);
    EXPECT_EQ(objectOf(r->getTask(d)), objectOf(task));
    store->getReaderGroups(d).append(r);
    EXPECT_EQ(objectsOf(r->getDsReads(d)), Objects{objectOf(store)});
    r->getDataPorts(d).append(port);
    EXPECT_EQ(objectOf(port->getRunnable(d)), objectOf(r));

    // Removing needs the same view as adding. After these removals each partner end is empty
    // again, which the last part of the test relies on.
    task->getRunnables(d).remove(r);
    EXPECT_FALSE(r->hasTask(d));
    store->getReaderGroups(d).remove(r);
    EXPECT_TRUE(r->getDsReads(d).empty());
    r->getDataPorts(d).remove(port);
    EXPECT_FALSE(port->hasRunnable(d));

    // The lists receive their entries, but the partners are not told. The checks below mean
    // something because the partner ends were emptied above; any value found there now would have
    // come from these three calls.
    task->getRunnablesWithoutAssociation(d).append(r);
    store->getReaderGroupsWithoutAssociation(d).append(r);
    r->getDataPortsWithoutAssociation(d).append(port);
    EXPECT_FALSE(r->hasTask(d));
    EXPECT_TRUE(r->getDsReads(d).empty());
    EXPECT_FALSE(port->hasRunnable(d));
}

TEST(RateGroupLists, TwoCallsAnswerTwoViewsOfOneList)
{
    World w;
    Task const task = Task::create(w.model, 1, "t");
    auto const first = task->getRunnables(w.root);
    auto const second = task->getRunnables(w.root);
    // The views are separate objects, so callers must not compare them to learn whether they look
    // at the same list. What they share is the list: the append through the first makes the second
    // one's size 1.
    EXPECT_NE(first.get(), second.get());
    first.append(makeRunnable(w.model));
    EXPECT_EQ(second.size(), 1);
}

TEST(RateGroupLists, ARunnableMayWriteAndReadOneStore)
{
    World w;
    Runnable const r = makeRunnable(w.model);
    DataStore const store = DataStore::create(w.model);
    // The writer end is a single reference with a setter, the reader end a list. The runnable
    // keeps the two roles in separate lists, so the same store shows up once in each.
    store->setWriterGroup(w.root, r);
    store->getReaderGroups(w.root).append(r);
    EXPECT_EQ(objectsOf(r->getDsWrites(w.root)), Objects{objectOf(store)});
    EXPECT_EQ(objectsOf(r->getDsReads(w.root)), Objects{objectOf(store)});
}

// Function ports, the last part, come with their own class.
TEST(RateGroupLists, ContaineesComeInTheirPartsOrder)
{
    World w;
    Deviant const d = w.root;
    Runnable const r = makeRunnable(w.model);
    fnd::Parameter const param = fnd::Parameter::create(w.model);
    fnd::NamespaceImport const nsImport = fnd::NamespaceImport::create(w.model);
    fnd::ElementImport const import = fnd::ElementImport::create(w.model);
    fnd::Comment const comment = fnd::Comment::create(w.model);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, d);
    // The parts are filled in exactly the reverse of the expected order. A list that simply kept
    // the order of insertion would start with the parameter and fail.
    r->getOwnedParameters(d).append(param);
    r->getNamespaceImports(d).append(nsImport);
    r->getElementImports(d).append(import);
    r->getOwnedComments(d).append(comment);
    r->getAppliedStereotypeInstances(d).append(stereotype);
    Objects const expected{objectOf(stereotype), objectOf(comment), objectOf(import),
                           objectOf(nsImport),   objectOf(param)};
    EXPECT_EQ(objectsOf(r->getContaineeQ5Xs(d)), expected);
    // The view without association has to walk the parts in the same order as the one with it.
    EXPECT_EQ(objectsOf(r->getContaineeQ5XsWithoutAssociation(d)), expected);
}

TEST(RateGroupReferences, RemoveIsRemoveOnlyAndAnotherModelsSampleTimeIsTaken)
{
    World w;
    // A second world supplies a sample time from another model. The reference is one-way, so there
    // is no list in the other model to update and the setter takes it; a runnable from another
    // model is refused in the creation test below.
    World other;
    Runnable const r = makeRunnable(w.model);
    DataPort const port = DataPort::create(w.model);
    SampleTime const foreign = SampleTime::create(other.model, 1.0);
    r->setSampleTime(w.root, foreign);
    port->setSampleTime(w.root, foreign);
    EXPECT_EQ(r->getSampleTime(w.root).get(), foreign.get());
    EXPECT_EQ(port->getSampleTime(w.root).get(), foreign.get());
    auto const removeRecords = recordsOf([&] { r->removeSampleTime(w.root); });
    // Sets the reference again so that the second remover has the same thing to remove as the
    // first; otherwise the two record lists could not be compared.
    r->setSampleTime(w.root, foreign);
    auto const removeOnlyRecords = recordsOf([&] { r->removeOnlySampleTime(w.root); });
    EXPECT_FALSE(r->hasSampleTime(w.root));
    ASSERT_EQ(removeRecords.size(), 1u);
    ASSERT_EQ(removeOnlyRecords.size(), 1u);
    // Both removers must leave one record with the same operation. Property 7 is the runnable's
    // sample time.
    EXPECT_EQ(removeRecords[0].op, removeOnlyRecords[0].op);
    EXPECT_EQ(removeRecords[0].propertyId, 7u);
}

TEST(RateGroupAttributes, DefaultsAndEqualValuesWriteNothing)
{
    World w;
    DataPort const port = DataPort::create(w.model);
    InterRateData const ird = InterRateData::create(w.model);
    Task const task = Task::create(w.model, 4, "t");
    EXPECT_FALSE(port->isFrame(w.root).value());
    // The flag counts as present although it was not set and reads as false, so presence says
    // nothing about whether somebody wrote it.
    EXPECT_TRUE(port->hasIsFrame(w.root));
    EXPECT_TRUE(ird->getRequireDataIntegrity(w.root).value());
    EXPECT_TRUE(ird->getRequireDeterministicTransfer(w.root).value());
    // Each of these writes repeats the value the child already sees from the root. They must
    // return before the child gets a state of its own, which the ownsState checks below confirm.
    port->setIsFrame(w.child, false);
    ird->setRequireDataIntegrity(w.child, true);
    task->setPriority(w.child, 4);
    EXPECT_FALSE(World::ownsState(port, w.child));
    EXPECT_FALSE(World::ownsState(ird, w.child));
    EXPECT_FALSE(World::ownsState(task, w.child));
    // The first differing value, 5 against 4, is what gives the child its own state. The root
    // still reads 4 afterwards.
    task->setPriority(w.child, 5);
    EXPECT_TRUE(World::ownsState(task, w.child));
    EXPECT_EQ(task->getPriority(w.child).value(), 5);
    EXPECT_EQ(task->getPriority(w.root).value(), 4);
}

// The task's and the writer's presence are their own bits: the container's
// and the data attribute's answers do not follow them.
TEST(RateGroupStates, PresenceBitsAreIndependent)
{
    World w;
    Runnable const r = makeRunnable(w.model);
    DataStore const store = DataStore::create(w.model);
    // Sets one presence bit on each object. If it shared a bit with the container or with the data
    // attribute's optional parts, one of the four checks below would turn true.
    r->setTask(w.root, Task::create(w.model, 1, "t"));
    store->setWriterGroup(w.root, r);
    EXPECT_FALSE(r->hasContainerQ5X(w.root));
    EXPECT_FALSE(store->hasContainerQ5X(w.root));
    EXPECT_FALSE(store->hasDefaultValue(w.root));
    EXPECT_FALSE(store->hasOwnedType(w.root));
    // Sets a bit of the data attribute while the writer's bit is already set: both must read as
    // present, and the default value must stay absent.
    store->setOwnedType(w.root, fnd::Type::create(w.model));
    EXPECT_TRUE(store->hasWriterGroup(w.root));
    EXPECT_TRUE(store->hasOwnedType(w.root));
    EXPECT_FALSE(store->hasDefaultValue(w.root));
}

// A copy from a source without task, writer or sample time clears the
// target's, and never touches a partner's list.
TEST(RateGroupStates, ACopyClearsWhatTheSourceLacksAndLeavesThePartners)
{
    World w;
    Runnable const source = Runnable::create(w.model);
    Runnable const target = makeRunnable(w.model);
    Task const task = Task::create(w.model, 1, "t");
    target->setTask(w.root, task);
    DataStore const plain = DataStore::create(w.model);
    DataStore const written = DataStore::create(w.model);
    Runnable const writer = makeRunnable(w.model);
    written->setWriterGroup(w.root, writer);

    // The copy works on the states directly and so passes by the code that keeps both ends in
    // step.
    auto* into = World::stateAs(target, w.root);
    into->internal_deviationAssign(w.root, World::stateIn(source, w.root), w.root);
    EXPECT_FALSE(into->hasTask(w.root));
    EXPECT_FALSE(into->getSampleTime(w.root).isValid());
    // The two ends now disagree: the target names no task, but the task still lists the target. A
    // state copy is therefore no substitute for removeTask or a list removal when the partner has
    // to follow.
    EXPECT_EQ(objectsOf(task->getRunnables(w.root)), Objects{objectOf(target)});

    auto* store = World::stateAs(written, w.root);
    // The same one-sided result for a data store: its writer is cleared, while the writer's list
    // of written stores still names it.
    store->internal_deviationAssign(w.root, World::stateIn(plain, w.root), w.root);
    EXPECT_FALSE(store->hasWriterGroup(w.root));
    EXPECT_EQ(objectsOf(writer->getDsWrites(w.root)), Objects{objectOf(written)});
}

TEST(RateGroupCreation, ValuesLinkBothEndsAndACrossModelRunnableLeavesTheObject)
{
    World w;
    World other;
    Runnable const fast = makeRunnable(w.model, "fast");
    Runnable const slow = makeRunnable(w.model, "slow");
    fnd::ValueType const type = fnd::ValueType::create(w.model);
    // Passing a runnable at creation has to link both ends, just as setRunnable would, so the port
    // appears in the runnable's list without a further call.
    DataPort const port = DataPort::create(w.model, fast, fast->getSampleTime(w.root), "q", type, "in");
    EXPECT_EQ(objectsOf(fast->getDataPorts(w.root)), Objects{objectOf(port)});
    EXPECT_EQ(port->getName(w.root).to_string(), "in");
    // The reader comes before the writer in the arguments. With slow first and fast second, slow
    // gets the entry in its reads and fast the one in its writes; swapping them compiles without
    // complaint, as both are runnables.
    InterRateData const ird = InterRateData::create(w.model, slow, fast, "q", type, "x");
    EXPECT_EQ(objectsOf(slow->getIrReads(w.root)), Objects{objectOf(ird)});
    EXPECT_EQ(objectsOf(fast->getIrWrites(w.root)), Objects{objectOf(ird)});

    // Counted before the failing call. The foreign runnable is made in the other world's model and
    // does not change this number.
    std::size_t const before = objectsOf(w.model->getObjects(w.root)).size();
    Runnable const foreign = makeRunnable(other.model);
    // The sample time is an empty handle, so the runnable is the one argument that comes from
    // another model.
    std::string const raised = testsupport::raisedText(
        [&] { DataPort::create(w.model, foreign, SampleTime(), "q", type, "p"); });
    EXPECT_NE(raised.find("Cross-model bi-directional associations are currently disallowed!"), std::string::npos);
    // The port is already among the model's objects when linking raises, and nothing takes it out
    // again. A caller that catches the error finds one object more than before.
    EXPECT_EQ(objectsOf(w.model->getObjects(w.root)).size(), before + 1);

    Task const task = Task::create(w.model, 3, "t");
    EXPECT_EQ(task->getPriority(w.root).value(), 3);
    // The task's values are its priority and name; runnables have to be added afterwards.
    EXPECT_TRUE(task->getRunnables(w.root).empty());
}

} // namespace rategroup_access_test
