// Clocks: two real attributes, the tasks they spawn as containees, and a
// destroy that tears the tasks down and leaves their runnables without a
// task; the reflective rows of Clock and FunctionPort.
#include <gtest/gtest.h>

#include <string>

#include "AccessMatrix.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "RateGroupWorld.h"
#include "ReflectiveRows.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"

namespace clock_test {

using namespace rategrouptest;
using vlc::Clock;
using Objects = std::vector<ClassObjectIntf const*>;
using CI = vlc::NSInterface::ClockIntf;

// Covers a fresh clock, writes that change nothing, and the create overload with values. The child
// deviant is read without ever being written, so its values come from the root.
TEST(ClockAttributes, DefaultsEqualValuesAndCreationOrder)
{
    World w;
    Deviant const d = w.root;
    Clock const clock = Clock::create(w.model);
    // A clock created from the model alone already has both attributes, while its name and task
    // list start out empty.
    EXPECT_TRUE(clock->hasTickSize(d));
    EXPECT_TRUE(clock->hasLifeSpan(d));
    EXPECT_TRUE(clock->getName(d).empty());
    EXPECT_EQ(clock->getVisibility(d).value(), 0);
    EXPECT_TRUE(clock->getSpawnedTasks(d).empty());
    EXPECT_STREQ(clock->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableClock");
    EXPECT_EQ(clock->getMetaClass().get(), vlc::ImmutableClock::MetaClass().get());

    clock->setTickSize(d, 0.5);
    // The root write just above makes the child read 0.5 too, so writing 0.5 there changes nothing
    // and must not give the child a state of its own. Writing back the life span the child already
    // reads is the same case.
    clock->setTickSize(w.child, 0.5);
    clock->setLifeSpan(w.child, clock->getLifeSpan(w.child));
    EXPECT_FALSE(World::ownsState(clock, w.child)) << "equal values write nothing";
    // Removing does not leave the attribute without a value: the tick size still reads the 0.5
    // written to the root earlier.
    clock->removeTickSize(d);
    clock->removeLifeSpan(d);
    EXPECT_EQ(clock->getTickSize(d).value(), 0.5);

    // The arguments are tick size, life span and name, in that order. The first two are both plain
    // numbers, so the compiler would not notice a swap; distinct values make one show up here.
    Clock const made = Clock::create(w.model, 0.001, 10.0, "main");
    EXPECT_EQ(made->getTickSize(d).value(), 0.001);
    EXPECT_EQ(made->getLifeSpan(d).value(), 10.0);
    EXPECT_EQ(made->getName(d).to_string(), "main");
}

TEST(ClockTasks, TheAssociationViewMakesTheContainerAndContaineesComeInOrder)
{
    World w;
    Deviant const d = w.root;
    Clock const clock = Clock::create(w.model);
    Task const spawned = Task::create(w.model, 1, "spawned");
    Task const listed = Task::create(w.model, 2, "listed");
    // Appending through this view also sets the task's container to the clock. The view without
    // association only enters the task in the list, so the second task is listed but has no
    // container.
    clock->getSpawnedTasks(d).append(spawned);
    clock->getSpawnedTasksWithoutAssociation(d).append(listed);
    EXPECT_EQ(objectOf(spawned->getContainerQ5X(d)), objectOf(clock));
    EXPECT_FALSE(listed->hasContainerQ5X(d));

    fnd::Comment const comment = fnd::Comment::create(w.model);
    clock->getOwnedComments(d).append(comment);
    Q5X::StereotypeObject const stereotype = standin::createStereotypeObject(w.model, d);
    clock->getAppliedStereotypeInstances(d).append(stereotype);
    // The containees come grouped by kind, not by time of appending: the stereotype was added last
    // but stands first, then the comment, then the tasks in list order. The task without a
    // container is included as well, and both containee views agree.
    Objects const expected{objectOf(stereotype), objectOf(comment), objectOf(spawned), objectOf(listed)};
    EXPECT_EQ(objectsOf(clock->getContaineeQ5Xs(d)), expected);
    EXPECT_EQ(objectsOf(clock->getContaineeQ5XsWithoutAssociation(d)), expected);
}

TEST(ClockState, ACopyTakesTasksNameAndComments)
{
    World w;
    Deviant const d = w.root;
    Clock const source = Clock::create(w.model, 0.1, 5.0, "src");
    // The target starts with different values for all three arguments, so a member that the
    // assignment skipped would still show 0.2, 6.0 or "dst".
    Clock const target = Clock::create(w.model, 0.2, 6.0, "dst");
    Task const task = Task::create(w.model, 1, "t");
    source->getSpawnedTasksWithoutAssociation(d).append(task);
    source->getOwnedComments(d).append(fnd::Comment::create(w.model));
    CI* state = World::stateAs(target, d);
    // Assigns the source's state to the target's state directly, below the handles. The checks
    // then read through the same state pointer. The task list must hold the very same task object,
    // not a clone of it.
    state->internal_deviationAssign(d, World::stateIn(source, d), d);
    EXPECT_EQ(state->getTickSize(d).value(), 0.1);
    EXPECT_EQ(state->getLifeSpan(d).value(), 5.0);
    EXPECT_EQ(state->getName(d).to_string(), "src");
    EXPECT_EQ(objectsOf(state->getSpawnedTasks(d)), Objects{objectOf(task)});
    EXPECT_EQ(state->getOwnedComments(d).size(), 1u);
}

// Two tasks, each deploying runnables and holding a comment (whose walker
// calls show the tasks' order).
struct Scene {
    // The order of the appends matters to the tests: the first task goes in before the second, and
    // the expected lists and destroy order rely on that. Each task gets one runnable and one
    // comment, so an effect can be traced to its task.
    explicit Scene(World& w)
        : clock(Clock::create(w.model, 0.001, 1.0, "c")),
          first(Task::create(w.model, 1, "first")),
          second(Task::create(w.model, 2, "second")),
          fast(makeRunnable(w.model, "fast")),
          slow(makeRunnable(w.model, "slow")),
          firstNote(fnd::Comment::create(w.model)),
          secondNote(fnd::Comment::create(w.model)),
          dependency(fnd::Dependency::create(w.model))
    {
        Deviant const d = w.root;
        clock->getSpawnedTasks(d).append(first);
        clock->getSpawnedTasks(d).append(second);
        fast->setTask(d, first);
        slow->setTask(d, second);
        first->getOwnedComments(d).append(firstNote);
        second->getOwnedComments(d).append(secondNote);
        // The dependency's client list is filled with the clock in its named element form. Both
        // ends are entered, so a destroy has a reference from outside the clock to clear.
        fnd::NamedElement const client = vlc::castToNamedElement(clock);
        client->getClientDependencies(d).append(dependency);
        dependency->getClients(d).append(client);
    }
    Clock clock;
    Task first, second;
    Runnable fast, slow;
    fnd::Comment firstNote, secondNote;
    fnd::Dependency dependency;
};

TEST(ClockDestroy, TasksGoInOrderAndTheirRunnablesStayWithoutTask)
{
    World w;
    Scene s(w);
    Deviant const d = w.root;
    // Building the scene may already have left entries in this shared log, so it is emptied right
    // before the destroy.
    standin::leafWalkLog().clear();
    auto const records = recordsOf([&] { s.clock->destroy(d); });
    std::vector<ClassObjectIntf const*> destroyed;
    // Other walkers can write to the same log, so only the entries for destroying containment are
    // kept. The first task's comment ahead of the second's shows that the tasks were taken in list
    // order.
    for (auto const& walk : standin::leafWalkLog()) {
        if (walk.walker == standin::LeafWalker::DestroyContainment)
            destroyed.push_back(walk.leaf);
    }
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(destroyed, (Objects{objectOf(s.firstNote), objectOf(s.secondNote)}));
    // Only the clock itself could drop a container record; it has none.
    for (auto const& r : records)
        EXPECT_FALSE(r.table == &ClassObjectIntf::sIntrospectiveMethods && r.propertyId == 3);

    for (auto const& h : {ClassObject(s.clock.get(), d), vlc::toClassObject(s.first), vlc::toClassObject(s.second)}) {
        EXPECT_FALSE(h.isValid());
        EXPECT_FALSE(w.listed(h, d));
    }
    // Runnables refer to a task but are not destroyed with it: they stay valid and only lose the
    // reference.
    for (Runnable const& r : {s.fast, s.slow}) {
        EXPECT_TRUE(r.isValid());
        EXPECT_FALSE(r->hasTask(d));
    }
    EXPECT_TRUE(s.dependency->getClients(d).empty());
}

TEST(ClockDestroy, ATaskDestroyedDirectlyLeavesTheClock)
{
    World w;
    Scene s(w);
    Deviant const d = w.root;
    // Destroying from the task's side must clear both neighbours: the clock's list and containees
    // keep just the second task, and the runnable is left without one.
    s.first->destroy(d);
    EXPECT_EQ(objectsOf(s.clock->getSpawnedTasks(d)), Objects{objectOf(s.second)});
    EXPECT_EQ(objectsOf(s.clock->getContaineeQ5Xs(d)), Objects{objectOf(s.second)});
    EXPECT_FALSE(s.fast->hasTask(d));
}

TEST(ClockDestroy, InAChildTheRootStaysAndUndoRestores)
{
    World w(true);
    Scene s(w);
    {
        // The transaction has its own scope, so it is committed and gone before the undo further
        // down.
        Q5X::Transaction t(w.child);
        s.clock->destroy(w.child);
        t.commit();
    }
    EXPECT_FALSE(s.clock->deviant_isValid(w.child));
    EXPECT_FALSE(s.first->deviant_isValid(w.child));
    EXPECT_FALSE(s.fast->hasTask(w.child));
    // The destroy in the child must not reach the root, where both tasks and the runnable's
    // reference are unchanged.
    EXPECT_EQ(objectsOf(s.clock->getSpawnedTasks(w.root)), (Objects{objectOf(s.first), objectOf(s.second)}));
    EXPECT_EQ(objectOf(s.fast->getTask(w.root)), objectOf(s.first));
    // Undo takes back the committed destroy in the child. The tasks must return in their old
    // order, and the link between task and runnable must be restored from both ends.
    Q5X::Transaction::undo(w.child);
    EXPECT_EQ(objectsOf(s.clock->getSpawnedTasks(w.child)), (Objects{objectOf(s.first), objectOf(s.second)}));
    EXPECT_EQ(objectOf(s.fast->getTask(w.child)), objectOf(s.first));
    EXPECT_EQ(objectsOf(s.first->getRunnables(w.child)), Objects{objectOf(s.fast)});
}

// No transfer between containers: a second clock only becomes the task's
// container, and the first one's walkers leave the task to it.
TEST(ClockDestroy, ATaskSpawnedByASecondClockStaysWithIt)
{
    World w;
    Deviant const d = w.root;
    Clock const one = Clock::create(w.model);
    Clock const two = Clock::create(w.model);
    Task const task = Task::create(w.model, 1, "t");
    Runnable const r = makeRunnable(w.model);
    r->setTask(d, task);
    one->getSpawnedTasks(d).append(task);
    // Both clocks now list the task, but its container is the one that appended it last.
    two->getSpawnedTasks(d).append(task);
    EXPECT_EQ(objectsOf(one->getSpawnedTasks(d)), Objects{objectOf(task)});
    EXPECT_EQ(objectOf(task->getContainerQ5X(d)), objectOf(two));
    // The first clock lists the task without being its container, so its destroy must leave the
    // task valid, still in the second clock and still linked to its runnable.
    one->destroy(d);
    EXPECT_TRUE(task.isValid());
    EXPECT_EQ(objectOf(task->getContainerQ5X(d)), objectOf(two));
    EXPECT_EQ(objectsOf(two->getSpawnedTasks(d)), Objects{objectOf(task)});
    EXPECT_EQ(objectOf(r->getTask(d)), objectOf(task));
}

// Each row holds a name, three writes and a check. The first and third write the same value and
// the second a different one, here 0.001, 0.002, 0.001, and the check holds only for the first.
// Comparing with == is exact enough because the same literal is stored and read back without
// arithmetic.
testsupport::Write<Clock> const kClockWrites[] = {
    {"setTickSize", [](Clock const& c, Deviant d) { c->setTickSize(d, 0.001); },
     [](Clock const& c, Deviant d) { c->setTickSize(d, 0.002); },
     [](Clock const& c, Deviant d) { c->setTickSize(d, 0.001); },
     [](Clock const& c, Deviant d) { return c->getTickSize(d).value() == 0.001; }},
    {"setLifeSpan", [](Clock const& c, Deviant d) { c->setLifeSpan(d, 60.0); },
     [](Clock const& c, Deviant d) { c->setLifeSpan(d, 30.0); },
     [](Clock const& c, Deviant d) { c->setLifeSpan(d, 60.0); },
     [](Clock const& c, Deviant d) { return c->getLifeSpan(d).value() == 60.0; }},
};

testsupport::Write<vlc::FunctionPort> const kPortWrites[] = {
    {"setBody", [](vlc::FunctionPort const& p, Deviant d) { p->setBody(d, "x = 1;"); },
     [](vlc::FunctionPort const& p, Deviant d) { p->setBody(d, "x = 2;"); },
     [](vlc::FunctionPort const& p, Deviant d) { p->setBody(d, "x = 1;"); },
     [](vlc::FunctionPort const& p, Deviant d) { return p->getBody(d) == Q5X::String("x = 1;"); }},
};

TEST(ClockAttributes, AWriteCopiesAndSnapshotsExactlyWhenItMust)
{
    // A factory is passed instead of a finished clock, so the object is made on whichever model
    // the matrix hands in.
    testsupport::expectAccessMatrix(kClockWrites, [](Model const& m) { return Clock::create(m); });
    testsupport::expectAccessMatrix(kPortWrites, [](Model const& m) { return vlc::FunctionPort::create(m); });
}

// --- reflective rows ---

using reflectiverows::ClassRows;
using reflectiverows::Multi;
using reflectiverows::Single;

// Builds the row for a real attribute. The direct read and the reflective object are both turned
// into text by std::to_string, which prints six decimals: 0.25 becomes "0.250000". The two values
// of a row must therefore differ within six decimals, or they would look equal.
Single real(unsigned id, std::function<double(Deviant)> read, double value, double other)
{
    return Single{id,
                  false,
                  false,
                  [read](Deviant d) { return std::to_string(read(d)); },
                  [](Q5X::Object const& o) { return std::to_string(Q5X::Real(o).value()); },
                  Q5X::Real(value),
                  Q5X::Real(other),
                  false};
}

TEST(ClockReflective, TheRowsOfClockAndFunctionPort)
{
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "child in a transaction" : "root");
        // A new world for each pass keeps the root pass from affecting the child pass.
        World w(true);
        Deviant const d = child ? w.child : w.root;
        Clock const clock = Clock::create(w.model, 0.1, 2.0, "c");
        vlc::FunctionPort const port = vlc::FunctionPort::create(w.model);
        // Declared after the world, so it is destroyed before it. It spans both row checks and is
        // committed once they are done.
        Q5X::Transaction t(d);
        // The row values 0.25, 0.5, 7.0 and 8.0 all differ from the 0.1 and 2.0 the clock was
        // created with, so a write that had no effect cannot pass unnoticed. The readers take the
        // deviant as a parameter and hold their own copy of the clock handle.
        ClassRows const clockRows{
            &CI::sIntrospectiveMethods,
            3,
            {real(1, [clock](Deviant e) { return clock->getTickSize(e).value(); }, 0.25, 0.5),
             real(2, [clock](Deviant e) { return clock->getLifeSpan(e).value(); }, 7.0, 8.0)},
            {Multi{3, [clock](Deviant e) { return Q5X::SequenceRef(clock->getSpawnedTasks(e)); },
                   [clock](Deviant e) { return Q5X::SequenceRef(clock->getSpawnedTasksWithoutAssociation(e)); }}}};
        reflectiverows::checkRows(clockRows, Q5X::convertPointer<ClassObjectIntf>(clock.get()), d);
        ClassRows const portRows{&vlc::NSInterface::FunctionPortIntf::sIntrospectiveMethods, 8, {}, {}};
        reflectiverows::checkRows(portRows, Q5X::convertPointer<ClassObjectIntf>(port.get()), d);
        t.commit();
    }
}

} // namespace clock_test
