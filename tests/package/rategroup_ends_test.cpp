// The five single-valued bidirectional ends (a port's runnable, a store's
// writer, an inter-rate data's reader and writer, a runnable's task) in one
// table: every case checks that both ends agree after each link, move and
// removal, what is recorded, and what another model or deviant sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"

namespace rategroup_ends_test {

using namespace rategrouptest;
using testsupport::raisedText;

// One end, type-erased over class objects: the owner of the end, a partner
// maker, the six operations and the partner's list of owners.
struct End {
    // Test name suffix handed out by the instantiation's name lambda. GoogleTest wants letters,
    // digits and underscores here, and no repeats within one instantiation.
    char const* name;
    // Compared by address with the table a record carries, so it must point at the owner
    // interface's own static and not at a copy.
    Q5X::IntrospectiveMethods const* table;
    // Property id within that table. The reader and writer ends of an inter-rate data share one
    // table and are told apart only by this: 1 and 2.
    unsigned id;
    std::function<ClassObject(Model const&)> makeOwner;
    std::function<ClassObject(Model const&)> makePartner;
    // set writes both ends, and with an empty partner it unlinks. setOnly writes the owner's end
    // and takes the owner off the old partner's list, but does not enter it in the new partner's.
    std::function<void(ClassObject const&, Deviant, ClassObject const&)> set, setOnly;
    // remove clears both ends. removeOnly clears the owner's end and leaves the owner standing in
    // the partner's list.
    std::function<void(ClassObject const&, Deviant)> remove, removeOnly;
    // Gives a bare pointer for identity checks; it holds no count, so the fixture's handles must
    // keep the object alive.
    std::function<ClassObjectIntf const*(ClassObject const&, Deviant)> get;
    std::function<bool(ClassObject const&, Deviant)> has;
    // The first argument here is the partner, not the owner as in the other operations.
    std::function<std::vector<ClassObjectIntf const*>(ClassObject const&, Deviant)> list;
};

// The member functions come in as template arguments, so each row fixes its calls at compile time.
// Mind the order: SetOnly follows RemoveOnly. Set and SetOnly are called alike, as are Remove and
// RemoveOnly, so a swapped pair would still compile and show up only as failing tests.
template <class O, class P, auto Has, auto Get, auto Set, auto Remove, auto RemoveOnly, auto SetOnly, auto List>
End end(char const* name, unsigned id, ClassObject (*makeOwner)(Model const&),
        ClassObject (*makePartner)(Model const&))
{
    // The type-erased handle is turned back into its class before each call. A function port
    // passes through the Runnable conversion as well, and an empty handle has to come out empty,
    // because the removal by an empty partner relies on it.
    auto const owner = [](ClassObject const& o) { return Q5X::convertHandle<O>(o); };
    auto const partner = [](ClassObject const& p) { return Q5X::convertHandle<P>(p); };
    End e;
    e.name = name;
    e.table = &O::Interface::sIntrospectiveMethods;
    e.id = id;
    e.makeOwner = makeOwner;
    e.makePartner = makePartner;
    // Captures by copy, since the End outlives this function and its two local converters.
    e.set = [=](ClassObject const& o, Deviant d, ClassObject const& p) { (owner(o).get()->*Set)(d, partner(p)); };
    e.setOnly = [=](ClassObject const& o, Deviant d, ClassObject const& p) {
        (owner(o).get()->*SetOnly)(d, partner(p));
    };
    e.remove = [=](ClassObject const& o, Deviant d) { (owner(o).get()->*Remove)(d); };
    e.removeOnly = [=](ClassObject const& o, Deviant d) { (owner(o).get()->*RemoveOnly)(d); };
    e.get = [=](ClassObject const& o, Deviant d) { return objectOf((owner(o).get()->*Get)(d)); };
    e.has = [=](ClassObject const& o, Deviant d) { return (owner(o).get()->*Has)(d); };
    e.list = [=](ClassObject const& p, Deviant d) { return objectsOf((partner(p).get()->*List)(d)); };
    return e;
}

// The makers share one signature so that they fit the function pointer parameters of end(). Each
// call creates a new object, which lets two partners from one maker be told apart by identity.
ClassObject aRunnable(Model const& m) { return vlc::toClassObject(makeRunnable(m)); }
ClassObject aPort(Model const& m) { return vlc::toClassObject(DataPort::create(m)); }
ClassObject aStore(Model const& m) { return vlc::toClassObject(DataStore::create(m)); }
ClassObject anInterRateData(Model const& m) { return vlc::toClassObject(InterRateData::create(m)); }
ClassObject aTask(Model const& m) { return vlc::toClassObject(Task::create(m, 3, "t")); }

using PI = vlc::NSInterface::DataPortIntf;
using SI = vlc::NSInterface::DataStoreIntf;
using II = vlc::NSInterface::InterRateDataIntf;
using RI = vlc::NSInterface::RunnableIntf;
using TI = vlc::NSInterface::TaskIntf;

// In the first four rows the runnable is the partner and holds the list; in the last it is the
// owner and the task holds the list. The name, the id, the member functions and the list getter of
// a row must belong together: the writer end of an inter-rate data has id 2 and is listed by
// getIrWrites, the reader end has id 1 and getIrReads.
End const kEnds[] = {
    end<DataPort, Runnable, &PI::hasRunnable, &PI::getRunnable, &PI::setRunnable, &PI::removeRunnable,
        &PI::removeOnlyRunnable, &PI::setOnlyRunnable, &RI::getDataPorts>("DataPortRunnable", 1, aPort, aRunnable),
    end<DataStore, Runnable, &SI::hasWriterGroup, &SI::getWriterGroup, &SI::setWriterGroup, &SI::removeWriterGroup,
        &SI::removeOnlyWriterGroup, &SI::setOnlyWriterGroup, &RI::getDsWrites>("DataStoreWriterGroup", 1, aStore,
                                                                               aRunnable),
    end<InterRateData, Runnable, &II::hasReaderGroup, &II::getReaderGroup, &II::setReaderGroup,
        &II::removeReaderGroup, &II::removeOnlyReaderGroup, &II::setOnlyReaderGroup, &RI::getIrReads>(
        "InterRateDataReaderGroup", 1, anInterRateData, aRunnable),
    end<InterRateData, Runnable, &II::hasWriterGroup, &II::getWriterGroup, &II::setWriterGroup,
        &II::removeWriterGroup, &II::removeOnlyWriterGroup, &II::setOnlyWriterGroup, &RI::getIrWrites>(
        "InterRateDataWriterGroup", 2, anInterRateData, aRunnable),
    end<Runnable, Task, &RI::hasTask, &RI::getTask, &RI::setTask, &RI::removeTask, &RI::removeOnlyTask,
        &RI::setOnlyTask, &TI::getRunnables>("RunnableTask", 6, aRunnable, aTask),
};

// Gives each case a new world with one owner and two partners of the same kind, with no link made
// between them yet.
class SingleEnds : public ::testing::TestWithParam<End> {
protected:
    SingleEnds() : w(true), owner(GetParam().makeOwner(w.model)), a(GetParam().makePartner(w.model)),
                   b(GetParam().makePartner(w.model))
    {
    }
    // Declared first because the three objects are created in its model. Members are destroyed in
    // reverse order, so the objects are released before the world goes.
    World w;
    ClassObject owner;
    ClassObject a;
    ClassObject b;
};

using Objects = std::vector<ClassObjectIntf const*>;

// The child has no state of its own and reads the root's link. A set that copied the state before
// comparing partners would still read correctly, so the test also checks that the child owns
// nothing afterwards.
TEST_P(SingleEnds, TheSamePartnerAgainInAChildChangesNothing)
{
    End const& e = GetParam();
    e.set(owner, w.root, a);
    auto const records = recordsOf([&] { e.set(owner, w.child, a); });
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(World::ownsState(owner, w.child));
    EXPECT_EQ(e.list(a, w.child), Objects{objectOf(owner)});
}

TEST_P(SingleEnds, SetWithAnEmptyPartnerRemoves)
{
    End const& e = GetParam();
    e.set(owner, w.root, a);
    // The default-constructed handle becomes an empty partner of the right class inside the End.
    auto const records = recordsOf([&] { e.set(owner, w.root, ClassObject()); });
    EXPECT_FALSE(e.has(owner, w.root));
    EXPECT_TRUE(e.list(a, w.root).empty());
    // One record covers the whole unlinking: the owner's end is recorded, the change of the
    // partner's list is not.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].op, "remove");
    EXPECT_EQ(records[0].table, e.table);
    EXPECT_EQ(records[0].propertyId, e.id);
    // Making and removing the link must balance out, leaving no reference counted for this
    // property.
    EXPECT_EQ(standin::referenceCount(w.root, a.getDeviant(), e.table, e.id), 0);
}

// Traced: after set a and set b, a lists nothing and b lists the owner. After setOnly a, the owner
// reads a, yet both lists are empty, because b was left and a was not told.
TEST_P(SingleEnds, AMoveLeavesTheOldListAndSetOnlyJoinsNoNewOne)
{
    End const& e = GetParam();
    e.set(owner, w.root, a);
    e.set(owner, w.root, b);
    EXPECT_EQ(e.get(owner, w.root), objectOf(b));
    EXPECT_TRUE(e.list(a, w.root).empty());
    EXPECT_EQ(e.list(b, w.root), Objects{objectOf(owner)});

    // Only this call is watched, so the two sets above do not add to the record count.
    auto const records = recordsOf([&] { e.setOnly(owner, w.root, a); });
    EXPECT_EQ(e.get(owner, w.root), objectOf(a));
    EXPECT_TRUE(e.list(a, w.root).empty());
    EXPECT_TRUE(e.list(b, w.root).empty());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].op, "set");
}

// After removeOnly the owner has no partner while a still lists it. The next set therefore sees a
// new link and must notice the entry already in the list, or the owner would appear twice.
TEST_P(SingleEnds, RemoveOnlyLeavesThePartnersListAndASecondSetListsOnce)
{
    End const& e = GetParam();
    e.set(owner, w.root, a);
    e.removeOnly(owner, w.root);
    EXPECT_FALSE(e.has(owner, w.root));
    EXPECT_EQ(e.list(a, w.root), Objects{objectOf(owner)});
    e.set(owner, w.root, a);
    EXPECT_EQ(e.list(a, w.root), Objects{objectOf(owner)});
    // A single remove has to empty the list, which also shows that no second entry was hidden
    // there.
    e.remove(owner, w.root);
    EXPECT_TRUE(e.list(a, w.root).empty());
}

TEST_P(SingleEnds, APartnerOfAnotherModelIsRefusedWithNothingChanged)
{
    End const& e = GetParam();
    World other;
    ClassObject const foreign = e.makePartner(other.model);
    e.set(owner, w.root, a);
    // Both operations start from the same link to a, since a refused call changes nothing. The
    // model check must come before the old partner is left; otherwise a would have lost its entry
    // by the time the error is raised.
    for (auto const& op : {e.set, e.setOnly}) {
        std::string const raised = raisedText([&] { op(owner, w.root, foreign); });
        EXPECT_NE(raised.find("Cross-model bi-directional associations are currently disallowed!"), std::string::npos)
            << raised;
        EXPECT_EQ(e.get(owner, w.root), objectOf(a));
        EXPECT_EQ(e.list(a, w.root), Objects{objectOf(owner)});
        // The foreign partner is read in the root of its own world, as it belongs to that model.
        EXPECT_TRUE(e.list(foreign, other.root).empty());
    }
}

TEST_P(SingleEnds, ALinkInAChildLeavesTheRootAsItWasAndUndoes)
{
    End const& e = GetParam();
    {
        // The block ends the committed transaction before undo is called. The single undo must
        // then take back both ends, the owner's link and the partner's list entry.
        Q5X::Transaction t(w.child);
        e.set(owner, w.child, a);
        t.commit();
    }
    EXPECT_EQ(e.list(a, w.child), Objects{objectOf(owner)});
    EXPECT_TRUE(e.list(a, w.root).empty());
    EXPECT_FALSE(e.has(owner, w.root));
    Q5X::Transaction::undo(w.child);
    EXPECT_FALSE(e.has(owner, w.child));
    EXPECT_TRUE(e.list(a, w.child).empty());
}

INSTANTIATE_TEST_SUITE_P(RateGroups, SingleEnds, ::testing::ValuesIn(kEnds),
                         [](auto const& info) { return std::string(info.param.name); });

// The same ends with a function port standing for the runnable (as the
// owner of the task end).
ClassObject aFunctionPort(Model const& m) { return vlc::toClassObject(vlc::FunctionPort::create(m)); }

// The class parameters stay Runnable and only the makers change. In the last row a function port
// owns the task end, so its records are still expected under the Runnable table with id 6.
End const kPortEnds[] = {
    end<DataPort, Runnable, &PI::hasRunnable, &PI::getRunnable, &PI::setRunnable, &PI::removeRunnable,
        &PI::removeOnlyRunnable, &PI::setOnlyRunnable, &RI::getDataPorts>("DataPortRunnable", 1, aPort,
                                                                          aFunctionPort),
    end<DataStore, Runnable, &SI::hasWriterGroup, &SI::getWriterGroup, &SI::setWriterGroup, &SI::removeWriterGroup,
        &SI::removeOnlyWriterGroup, &SI::setOnlyWriterGroup, &RI::getDsWrites>("DataStoreWriterGroup", 1, aStore,
                                                                               aFunctionPort),
    end<InterRateData, Runnable, &II::hasReaderGroup, &II::getReaderGroup, &II::setReaderGroup,
        &II::removeReaderGroup, &II::removeOnlyReaderGroup, &II::setOnlyReaderGroup, &RI::getIrReads>(
        "InterRateDataReaderGroup", 1, anInterRateData, aFunctionPort),
    end<InterRateData, Runnable, &II::hasWriterGroup, &II::getWriterGroup, &II::setWriterGroup,
        &II::removeWriterGroup, &II::removeOnlyWriterGroup, &II::setOnlyWriterGroup, &RI::getIrWrites>(
        "InterRateDataWriterGroup", 2, anInterRateData, aFunctionPort),
    end<Runnable, Task, &RI::hasTask, &RI::getTask, &RI::setTask, &RI::removeTask, &RI::removeOnlyTask,
        &RI::setOnlyTask, &TI::getRunnables>("FunctionPortTask", 6, aFunctionPort, aTask),
};

// The separate prefix keeps the full test names distinct, although four row names are the same as
// in the first instantiation.
INSTANTIATE_TEST_SUITE_P(FunctionPorts, SingleEnds, ::testing::ValuesIn(kPortEnds),
                         [](auto const& info) { return std::string(info.param.name); });

// A task read answers the task with one count of its own, in the deviant
// asked, whichever way the read goes: the root's own read, a child reading
// through to the root or holding a link of its own, the root after its
// state was handed over, for a runnable and for a port.
TEST(TaskReads, AnswerTheTaskCountedAndInTheDeviantAsked)
{
    // The flags pick the read to test. childLinks needs inChild as well: it makes the child's task
    // the expected one, and a read in the root would still answer the root's.
    struct Way {
        char const* name;
        bool inChild;
        bool childLinks;
        bool handOver;
    };
    Way const ways[] = {{"root", false, false, false},
                        {"child through the root", true, false, false},
                        {"child's own link", true, true, false},
                        {"root after a hand-over", false, false, true}};
    for (bool port : {false, true}) {
        for (Way const& way : ways) {
            SCOPED_TRACE(std::string(port ? "port, " : "runnable, ") + way.name);
            World w;
            Runnable const owner = port ? Q5X::convertHandle<Runnable>(vlc::FunctionPort::create(w.model))
                                        : makeRunnable(w.model);
            Task const task = Task::create(w.model, 1, "t");
            Task const other = Task::create(w.model, 2, "u");
            // The root's link comes first, so the child either reads through to it or overrides
            // it, and the copy made for the hand-over already contains it.
            owner->setTask(w.root, task);
            if (way.childLinks)
                owner->setTask(w.child, other);
            // Replaces the root's state with a copy of itself; the link must survive and be
            // counted as before.
            if (way.handOver)
                owner->internal_setDeviation(w.root, owner->deviant_getCopyOfDeviation(w.root));
            Deviant const d = way.inChild ? w.child : w.root;
            // A reference, not a handle of its own, so that it adds nothing to the count measured
            // next.
            Task const& expected = way.childLinks ? other : task;
            int const count = expected->numRef();
            {
                // The inner block ends this handle's life. The count must be exactly one higher
                // inside and back at the start value after it; a leaked or missing count would
                // show in one of the two checks.
                Task const got = owner->getTask(d);
                EXPECT_EQ(got.get(), expected.get());
                // For a child reading through to the root, the link is stored in the root but the
                // handle must carry the child.
                EXPECT_EQ(got.getDeviant(), d);
                EXPECT_EQ(expected->numRef(), count + 1);
            }
            EXPECT_EQ(expected->numRef(), count);
        }
    }

    World w;
    // Passing the child with the model creates the objects there alone, so a read in the root has
    // to raise instead of answering an empty task.
    Runnable const inChild = makeRunnable(Model(w.model.get(), w.child));
    Task const task = Task::create(Model(w.model.get(), w.child), 1, "t");
    inChild->setTask(w.child, task);
    EXPECT_EQ(inChild->getTask(w.child).get(), task.get());
    EXPECT_NE(raisedText([&] { inChild->getTask(w.root); }), "") << "absent from the root";
}

} // namespace rategroup_ends_test
