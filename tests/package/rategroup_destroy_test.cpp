// Destroying runnables, tasks, data stores, data ports and inter-rate data:
// every end that names the destroyed object is cleared at both sides, the
// partners stay alive, records go, and a destroy in a child deviant undoes.
#include <gtest/gtest.h>

#include "Q5X/Transaction.h"
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"

namespace rategroup_destroy_test {

using namespace rategrouptest;
using Objects = std::vector<ClassObjectIntf const*>;

// Two runnables with every kind of link to the first one (fast).
struct Scene {
    // Builds the links through both kinds of end, setters and lists. Fast ends up with two ports,
    // writes store, reads store and shared, writes irw and irSelf, and reads irSelf. Slow reads
    // store and irw. Both belong to the task. The expected lists in the tests below follow from
    // this.
    explicit Scene(World& w)
        : fast(makeRunnable(w.model, "fast")),
          slow(makeRunnable(w.model, "slow")),
          task(Task::create(w.model, 1, "t")),
          in(DataPort::create(w.model)),
          out(DataPort::create(w.model)),
          store(DataStore::create(w.model)),
          shared(DataStore::create(w.model)),
          irw(InterRateData::create(w.model)),
          irSelf(InterRateData::create(w.model))
    {
        Deviant const d = w.root;
        in->setRunnable(d, fast);
        out->setRunnable(d, fast);
        store->setWriterGroup(d, fast);
        // Fast is now both writer and reader of the same store, so destroying either one has to
        // clear two separate links between the same two objects.
        store->getReaderGroups(d).append(fast);
        store->getReaderGroups(d).append(slow);
        shared->getReaderGroups(d).append(fast);
        irw->setWriterGroup(d, fast);
        irw->setReaderGroup(d, slow);
        // Both ends of irSelf name the same runnable. Clearing one end must not make the code skip
        // the other.
        irSelf->setReaderGroup(d, fast);
        irSelf->setWriterGroup(d, fast);
        fast->setTask(d, task);
        slow->setTask(d, task);
    }
    Runnable fast, slow;
    Task task;
    DataPort in, out;
    DataStore store, shared;
    InterRateData irw, irSelf;
};

TEST(RateGroupDestroy, ARunnableLeavesEveryPartnerAliveWithoutIt)
{
    World w;
    Scene s(w);
    Deviant const d = w.root;
    s.fast->destroy(d);
    EXPECT_FALSE(s.fast.isValid());
    // The ports are contained in neither the runnable nor its lists in a way that ends their life:
    // they stay valid and merely lose the reference.
    for (auto const& port : {s.in, s.out}) {
        EXPECT_TRUE(port.isValid());
        EXPECT_FALSE(port->hasRunnable(d));
    }
    EXPECT_FALSE(s.store->hasWriterGroup(d));
    // Just the destroyed reader leaves the list. The same goes for irw, which loses its writer and
    // keeps slow as its reader.
    EXPECT_EQ(objectsOf(s.store->getReaderGroups(d)), Objects{objectOf(s.slow)});
    EXPECT_TRUE(s.shared->getReaderGroups(d).empty());
    EXPECT_FALSE(s.irw->hasWriterGroup(d));
    EXPECT_EQ(objectOf(s.irw->getReaderGroup(d)), objectOf(s.slow));
    EXPECT_FALSE(s.irSelf->hasReaderGroup(d));
    EXPECT_FALSE(s.irSelf->hasWriterGroup(d));
    EXPECT_EQ(objectsOf(s.task->getRunnables(d)), Objects{objectOf(s.slow)});
    EXPECT_TRUE(s.slow->hasTask(d));
    // Slow's own list is checked as well, since clearing irw's writer must not disturb its link to
    // the reader.
    EXPECT_EQ(objectsOf(s.slow->getIrReads(d)), Objects{objectOf(s.irw)});
}

TEST(RateGroupDestroy, UnlinkingEmptiesTheListsAndKeepsTheSampleTime)
{
    World w;
    Scene s(w);
    Deviant const d = w.root;
    SampleTime const rate = s.fast->getSampleTime(d);
    // Calls the unlinking step by itself. The runnable stays alive, so its lists can still be read
    // afterwards, which is not possible once it has been destroyed.
    auto const records = recordsOf([&] { s.fast->internal_unlinkReferences(d); });
    EXPECT_TRUE(s.fast->getDataPorts(d).empty());
    EXPECT_TRUE(s.fast->getDsWrites(d).empty());
    EXPECT_TRUE(s.fast->getDsReads(d).empty());
    EXPECT_TRUE(s.fast->getIrReads(d).empty());
    EXPECT_TRUE(s.fast->getIrWrites(d).empty());
    EXPECT_FALSE(s.fast->hasTask(d));
    // The sample time reference stays in the state although a record is written for it, so the
    // record below must not be read as a sign that the value was cleared.
    EXPECT_EQ(s.fast->getSampleTime(d).get(), rate.get());
    int taskRecords = 0;
    int sampleTimeRecords = 0;
    for (auto const& r : records) {
        // Property numbers are counted per table, so a 6 or 7 from a partner's class means
        // something else and has to be left out.
        if (r.table != &vlc::NSInterface::RunnableIntf::sIntrospectiveMethods)
            continue;
        taskRecords += r.propertyId == 6;
        sampleTimeRecords += r.propertyId == 7;
    }
    EXPECT_EQ(taskRecords, 1);
    EXPECT_EQ(sampleTimeRecords, 1);
}

TEST(RateGroupDestroy, WithoutTaskNoTaskRecordWithoutSampleTimeStillOne)
{
    World w;
    // This runnable is created without a task or a sample time.
    Runnable const r = Runnable::create(w.model);
    auto const records = recordsOf([&] { r->internal_unlinkReferences(w.root); });
    int taskRecords = 0;
    int sampleTimeRecords = 0;
    for (auto const& rec : records) {
        if (rec.table != &vlc::NSInterface::RunnableIntf::sIntrospectiveMethods)
            continue;
        taskRecords += rec.propertyId == 6;
        sampleTimeRecords += rec.propertyId == 7;
    }
    EXPECT_EQ(taskRecords, 0);
    // The task step is skipped when there is no task, but the sample time step writes its record
    // regardless. Guarding it with a presence check would change the number of records and fail
    // here.
    EXPECT_EQ(sampleTimeRecords, 1);
}

TEST(RateGroupDestroy, APartnerNamingAnotherRunnableKeepsIt)
{
    World w;
    Runnable const a = makeRunnable(w.model, "a");
    Runnable const b = makeRunnable(w.model, "b");
    DataPort const port = DataPort::create(w.model);
    port->setRunnable(w.root, b);
    // The one-sided view puts the port into a's list while the port still names b. Destroying a
    // must therefore check whom the port names before clearing that end; clearing it blindly would
    // take the port away from b.
    a->getDataPortsWithoutAssociation(w.root).append(port);
    a->destroy(w.root);
    EXPECT_EQ(objectOf(port->getRunnable(w.root)), objectOf(b));
    EXPECT_EQ(objectsOf(b->getDataPorts(w.root)), Objects{objectOf(port)});
}

TEST(RateGroupDestroy, ATaskLeavesItsRunnablesAliveWithoutTask)
{
    World w;
    Scene s(w);
    // The reverse direction: the object holding the list goes, and each runnable in it loses its
    // single reference.
    s.task->destroy(w.root);
    EXPECT_FALSE(s.task.isValid());
    for (auto const& r : {s.fast, s.slow}) {
        EXPECT_TRUE(r.isValid());
        EXPECT_FALSE(r->hasTask(w.root));
    }
}

TEST(RateGroupDestroy, AStoreLeavesItsWriterAndEveryReader)
{
    World w;
    Scene s(w);
    s.store->destroy(w.root);
    EXPECT_TRUE(s.fast->getDsWrites(w.root).empty());
    // Fast both wrote and read the store, so it must vanish from both lists. Its reads go from
    // store and shared to shared alone.
    EXPECT_EQ(objectsOf(s.fast->getDsReads(w.root)), Objects{objectOf(s.shared)});
    EXPECT_TRUE(s.slow->getDsReads(w.root).empty());
}

TEST(RateGroupDestroy, InterRateDataOfOneRunnableLeavesBothItsLists)
{
    World w;
    Scene s(w);
    s.irSelf->destroy(w.root);
    EXPECT_TRUE(s.fast->getIrReads(w.root).empty());
    // Of the two entries in fast's writes, irSelf goes and irw stays, while the reads had irSelf
    // as their one entry and end up empty.
    EXPECT_EQ(objectsOf(s.fast->getIrWrites(w.root)), Objects{objectOf(s.irw)});
}

TEST(RateGroupDestroy, APortKeepsItsSampleTimeAndTypeWithTheirRecordsDropped)
{
    World w;
    Runnable const r = makeRunnable(w.model);
    SampleTime const rate = SampleTime::create(w.model, 0.5);
    fnd::ValueType const type = fnd::ValueType::create(w.model);
    DataPort const port = DataPort::create(w.model, r, rate, "q", type, "p");
    // The runnable is a two-way link and is cleared at both ends. Sample time and type are
    // one-way: the port goes on naming them, and just the records of those references are dropped.
    port->internal_unlinkReferences(w.root);
    EXPECT_FALSE(port->hasRunnable(w.root));
    EXPECT_TRUE(r->getDataPorts(w.root).empty());
    EXPECT_EQ(port->getSampleTime(w.root).get(), rate.get());
    EXPECT_EQ(port->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root).get(), type.get());
    auto const* table = &vlc::NSInterface::DataPortIntf::sIntrospectiveMethods;
    EXPECT_EQ(standin::referenceCount(w.root, w.root, table, 2), 0);
    // The type belongs to the data attribute's table, not the port's, so it is looked up there.
    // The number 2 in both calls stands for two different properties.
    EXPECT_EQ(standin::referenceCount(w.root, w.root,
                                      &vlc::NSInterface::VLDataAttributeIntf::sIntrospectiveMethods, 2), 0);
}

TEST(RateGroupDestroy, ADestroyInAChildLeavesTheRootAndUndoesAtBothEnds)
{
    World w(true);
    Scene s(w);
    {
        // The destroy has to be committed before it can be undone, and the block ends the
        // transaction before undo is called.
        Q5X::Transaction t(w.child);
        s.fast->destroy(w.child);
        t.commit();
    }
    EXPECT_FALSE(s.fast->deviant_isValid(w.child));
    EXPECT_FALSE(s.in->hasRunnable(w.child));
    // The child's destroy changes what the child sees; in the root the port still has its runnable
    // and the runnable still has both ports.
    EXPECT_TRUE(s.in->hasRunnable(w.root));
    EXPECT_EQ(objectsOf(s.fast->getDataPorts(w.root)).size(), 2u);
    Q5X::Transaction::undo(w.child);
    EXPECT_TRUE(s.fast->deviant_isValid(w.child));
    EXPECT_EQ(objectOf(s.in->getRunnable(w.child)), objectOf(s.fast));
    // Undo must bring the ports back in their old order, in before out. The lists checked with
    // countOf are held to less: the entry has to be there exactly once, wherever it stands.
    EXPECT_EQ(objectsOf(s.fast->getDataPorts(w.child)), (Objects{objectOf(s.in), objectOf(s.out)}));
    EXPECT_EQ(objectOf(s.store->getWriterGroup(w.child)), objectOf(s.fast));
    EXPECT_EQ(countOf(s.task->getRunnables(w.child), s.fast), 1u);
    EXPECT_EQ(objectOf(s.fast->getTask(w.child)), objectOf(s.task));
    EXPECT_EQ(objectOf(s.irSelf->getWriterGroup(w.child)), objectOf(s.fast));
    EXPECT_EQ(countOf(s.fast->getDsReads(w.child), s.shared), 1u);
}

// A comment a second runnable adopted is that runnable's: the first one's
// destroy only lets go of it.
TEST(RateGroupDestroy, AnAdoptedCommentSurvivesItsFirstOwner)
{
    World w;
    Runnable const a = makeRunnable(w.model, "a");
    Runnable const b = makeRunnable(w.model, "b");
    fnd::Comment const comment = fnd::Comment::create(w.model);
    a->getOwnedComments(w.root).append(comment);
    // The second append makes b the owner. Destroying a must look at the current owner and not at
    // who held the comment first, or b would be left with a destroyed comment in its list.
    b->getOwnedComments(w.root).append(comment);
    a->destroy(w.root);
    EXPECT_TRUE(comment.isValid());
    EXPECT_EQ(countOf(b->getOwnedComments(w.root), comment), 1u);
}

} // namespace rategroup_destroy_test
