// The reflective rows of Runnable, Task, DataPort, DataStore and
// InterRateData through the shared row check, in the root and in a child
// inside a transaction; and an object of another class set through a
// reference row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Q5X/Transaction.h"
#include "RateGroupWorld.h"
#include "ReflectiveRows.h"

namespace rategroup_reflective_test {

using namespace rategrouptest;
using Q5X::Object;
using reflectiverows::ClassRows;
using reflectiverows::Multi;
using reflectiverows::Single;

// Writes the address as a decimal number, so that references and plain values can share one text
// comparison. Only the object's identity is compared, not the deviant of the handle.
std::string pointerText(void const* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }
std::string flagText(bool b) { return b ? "true" : "false"; }

// Boxes a typed handle as the general object type that the reflective setters take.
template <class H>
Object objectFor(H const& h)
{
    return Q5X::convertHandle<Object>(h);
}

// A reference row: its value read as the target's object pointer.
template <class Target, class Read>
Single reference(unsigned id, bool optional, Read read, Object const& value, Object const& other,
                 std::function<bool(Deviant)> has = nullptr)
{
    // The typed getter and the reflective object are both reduced to the same pointer text, so the
    // row check can compare them. Fields go by position. In this file the optional rows pass a has
    // function and the required ones leave it empty.
    return Single{id,
                  optional,
                  true,
                  [read](Deviant d) { return pointerText(objectOf(read(d))); },
                  [](Object const& o) { return pointerText(objectOf(Q5X::convertHandle<Target>(o))); },
                  value,
                  other,
                  true,
                  pointerText(nullptr),
                  has};
}

template <class Read>
Single flag(unsigned id, Read read, bool value)
{
    // The second value is the negated first, so the two always differ: flag(3, read, true) goes
    // from "true" to "false". The callers start with the opposite of the property's default, so a
    // set without effect would be noticed.
    return Single{id,
                  false,
                  false,
                  [read](Deviant d) { return flagText(read(d).value()); },
                  [](Object const& o) { return flagText(Q5X::Boolean(o).value()); },
                  Q5X::Boolean(value),
                  Q5X::Boolean(!value),
                  false};
}

// Both getters must have one and the same type for S to be deduced. Two lambdas never do, which is
// why the task and data store rows build Multi directly.
template <class S>
Multi multi(unsigned id, S typed, S typedOnly)
{
    return Multi{id, typed, typedOnly};
}

// Creates everything in the world's model, so the world must outlive it. There are two runnables,
// tasks and sample times because a reference row needs two different targets.
struct Objects {
    explicit Objects(World& w)
        : r1(makeRunnable(w.model, "r1")), r2(makeRunnable(w.model, "r2")), t1(Task::create(w.model, 1, "t1")),
          t2(Task::create(w.model, 2, "t2")), s1(SampleTime::create(w.model, 0.1)), s2(SampleTime::create(w.model, 0.2)),
          port(DataPort::create(w.model)), store(DataStore::create(w.model)), ird(InterRateData::create(w.model))
    {
    }
    // r1 is both the object checked by the runnable rows and a target in the port, store and
    // inter-rate data rows. All checks of one pass share these objects.
    Runnable r1, r2;
    Task t1, t2;
    SampleTime s1, s2;
    DataPort port;
    DataStore store;
    InterRateData ird;
};

using RI = vlc::NSInterface::RunnableIntf;

ClassRows runnableRows(Objects const& o)
{
    // The lambdas capture this handle by copy and so do not depend on the life of the Objects they
    // came from.
    Runnable const r = o.r1;
    // Wraps a member function in one common std::function type. The getters may return different
    // sequence types, but each result becomes a SequenceRef, which lets multi() accept the pair.
    auto seq = [r](auto get) {
        return std::function<Q5X::SequenceRef(Deviant)>([r, get](Deviant d) { return (r.get()->*get)(d); });
    };
    // The number after the table equals the rows of both lists together, here 2 single and 6
    // multiple. A new property needs a row and a higher number.
    return {&RI::sIntrospectiveMethods,
            8,
            {reference<Task>(6, true, [r](Deviant d) { return r->getTask(d); }, objectFor(o.t1), objectFor(o.t2),
                             [r](Deviant d) { return r->hasTask(d); }),
             reference<SampleTime>(7, false, [r](Deviant d) { return r->getSampleTime(d); }, objectFor(o.s2),
                                   objectFor(o.s1))},
            {multi(1, seq(&RI::getDataPorts), seq(&RI::getDataPortsWithoutAssociation)),
             multi(2, seq(&RI::getDsWrites), seq(&RI::getDsWritesWithoutAssociation)),
             multi(3, seq(&RI::getDsReads), seq(&RI::getDsReadsWithoutAssociation)),
             multi(4, seq(&RI::getIrReads), seq(&RI::getIrReadsWithoutAssociation)),
             multi(5, seq(&RI::getIrWrites), seq(&RI::getIrWritesWithoutAssociation)),
             multi(8, seq(&RI::getFunctionPorts), seq(&RI::getFunctionPortsWithoutAssociation))}};
}

ClassRows taskRows(Objects const& o)
{
    Task const t = o.t1;
    // Compared as decimal text; 7 and 9 only have to differ from each other. The fields left out
    // at the end keep their default values.
    Single priority{2,
                    false,
                    false,
                    [t](Deviant d) { return std::to_string(t->getPriority(d).value()); },
                    [](Object const& v) { return std::to_string(Q5X::Integer(v).value()); },
                    Q5X::Integer(7),
                    Q5X::Integer(9),
                    false};
    return {&vlc::NSInterface::TaskIntf::sIntrospectiveMethods,
            2,
            {priority},
            {Multi{1, [t](Deviant d) { return Q5X::SequenceRef(t->getRunnables(d)); },
                   [t](Deviant d) { return Q5X::SequenceRef(t->getRunnablesWithoutAssociation(d)); }}}};
}

ClassRows dataPortRows(Objects const& o)
{
    DataPort const p = o.port;
    return {&vlc::NSInterface::DataPortIntf::sIntrospectiveMethods,
            3,
            {reference<Runnable>(1, false, [p](Deviant d) { return p->getRunnable(d); }, objectFor(o.r1),
                                 objectFor(o.r2)),
             reference<SampleTime>(2, false, [p](Deviant d) { return p->getSampleTime(d); }, objectFor(o.s1),
                                   objectFor(o.s2)),
             flag(3, [p](Deviant d) { return p->isFrame(d); }, true)},
            {}};
}

ClassRows dataStoreRows(Objects const& o)
{
    DataStore const s = o.store;
    return {&vlc::NSInterface::DataStoreIntf::sIntrospectiveMethods,
            2,
            {reference<Runnable>(1, true, [s](Deviant d) { return s->getWriterGroup(d); }, objectFor(o.r1),
                                 objectFor(o.r2), [s](Deviant d) { return s->hasWriterGroup(d); })},
            {Multi{2, [s](Deviant d) { return Q5X::SequenceRef(s->getReaderGroups(d)); },
                   [s](Deviant d) { return Q5X::SequenceRef(s->getReaderGroupsWithoutAssociation(d)); }}}};
}

// The two reference rows use the same runnables in opposite order, r1 then r2 for the reader and
// r2 then r1 for the writer, so a mix-up of the two ends gives the wrong pointer.
ClassRows interRateDataRows(Objects const& o)
{
    InterRateData const i = o.ird;
    return {&vlc::NSInterface::InterRateDataIntf::sIntrospectiveMethods,
            4,
            {reference<Runnable>(1, false, [i](Deviant d) { return i->getReaderGroup(d); }, objectFor(o.r1),
                                 objectFor(o.r2)),
             reference<Runnable>(2, false, [i](Deviant d) { return i->getWriterGroup(d); }, objectFor(o.r2),
                                 objectFor(o.r1)),
             flag(3, [i](Deviant d) { return i->getRequireDataIntegrity(d); }, false),
             flag(4, [i](Deviant d) { return i->getRequireDeterministicTransfer(d); }, false)},
            {}};
}

// The reflective calls take a non-const object pointer, while the handles here are const. The
// result is a bare pointer, so the handle must stay alive while it is used.
template <class H>
ClassObjectIntf* mutableObjectOf(H const& h)
{
    return Q5X::convertPointer<ClassObjectIntf>(h.get());
}

TEST(RateGroupReflective, TheRowsOfTheFiveClasses)
{
    // Each pass builds its own world, so links made in the root pass cannot be seen in the child
    // pass.
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "child in a transaction" : "root");
        World w(true);
        Objects const o(w);
        Deviant const d = child ? w.child : w.root;
        // Opened on the deviant under test before the first row is set and committed after the
        // last, so all five classes are checked within one transaction.
        Q5X::Transaction t(d);
        reflectiverows::checkRows(runnableRows(o), mutableObjectOf(o.r1), d);
        reflectiverows::checkRows(taskRows(o), mutableObjectOf(o.t1), d);
        reflectiverows::checkRows(dataPortRows(o), mutableObjectOf(o.port), d);
        reflectiverows::checkRows(dataStoreRows(o), mutableObjectOf(o.store), d);
        reflectiverows::checkRows(interRateDataRows(o), mutableObjectOf(o.ird), d);
        t.commit();
    }
}

// An object of another class reads as no runnable: the set removes, at
// both ends.
TEST(RateGroupReflective, ATaskSetAsAPortsRunnableRemovesIt)
{
    World w;
    Objects const o(w);
    // A real link is made first; without it the checks below would pass even if the set did
    // nothing.
    o.port->setRunnable(w.root, o.r1);
    // Goes through the table by property id, where any object is accepted at compile time. The
    // task fails to convert to a runnable and arrives as an empty partner, without an error.
    vlc::NSInterface::DataPortIntf::sIntrospectiveMethods.setSingleValued(mutableObjectOf(o.port), w.root, 1,
                                                                           objectFor(o.t1));
    EXPECT_FALSE(o.port->hasRunnable(w.root));
    EXPECT_TRUE(o.r1->getDataPorts(w.root).empty());
}

} // namespace rategroup_reflective_test
