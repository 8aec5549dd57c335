// Clocks and function ports: each link printed from both of its ends.
#include "demo_clocks.h"

#include <cstdio>

#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "demo_names.h"

namespace demo {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;

// The handles one run of the demonstration works on, bundled so that show() can print the same
// objects before the destruction, after it and after the undo. root and child are two deviants of
// the one model; each handle is read in whichever of them is passed along.
struct Scene {
    Q5X::Model model;
    Deviant root;
    Deviant child;
    vlc::Clock fastClock, slowClock;
    vlc::Task fastTask, slowTask;
    vlc::Runnable fast, slow;
    vlc::FunctionPort trigger;
    vlc::DataPort triggerData;
};

// Reads the links in d only, so the same call gives different output for root and child. Clocks
// and tasks may be gone in d and are tested first; the runnables and both ports are read without a
// test and must exist there.
void show(char const* step, Scene const& s, Deviant d)
{
    std::printf("%s\n", step);
    for (vlc::Clock const& c : {s.fastClock, s.slowClock}) {
        if (!c->deviant_isValid(d)) {
            // The clock has no state to read in d any more, so its name comes from its root
            // deviant, where it still exists.
            std::printf("  clock %s: destroyed here\n", c->getName(c->getRootDeviant()).c_str());
            continue;
        }
        std::printf("  clock %s (tick %g, life span %g): spawned tasks %s\n", c->getName(d).c_str(),
                    c->getTickSize(d).value(), c->getLifeSpan(d).value(),
                    namesOf(c->getSpawnedTasks(d), d).c_str());
    }
    for (vlc::Task const& t : {s.fastTask, s.slowTask}) {
        if (!t->deviant_isValid(d)) {
            std::printf("  task %s: gone here\n", t->getName(t->getRootDeviant()).c_str());
            continue;
        }
        std::printf("  task %s: runnables %s\n", t->getName(d).c_str(), namesOf(t->getRunnables(d), d).c_str());
    }
    // A runnable can outlive its task, so hasTask is asked before the task is fetched and "none"
    // is printed without one.
    for (vlc::Runnable const& r : {s.fast, s.slow})
        std::printf("  runnable %s: task %s, function ports %s\n", r->getName(d).c_str(),
                    r->hasTask(d) ? nameOf(r->getTask(d), d).c_str() : "none",
                    namesOf(r->getFunctionPorts(d), d).c_str());
    std::printf("  function port %s: data ports %s; data port %s: runnable %s\n", s.trigger->getName(d).c_str(),
                namesOf(s.trigger->getDataPorts(d), d).c_str(), s.triggerData->getName(d).c_str(),
                nameOf(s.triggerData->getRunnable(d), d).c_str());
}

} // namespace

void showClocksAndFunctionPorts()
{
    Scene s;
    s.model = Q5X::NSInterface::FactoryIntf::createNewModel();
    s.root = s.model->getRootDeviant();
    s.child = s.model->createDeviant(true);
    Deviant const d = s.root;
    // One sample time serves both the runnable fast and the function port trigger; slow gets one
    // of its own, 0.1 instead of 0.01.
    vlc::SampleTime const fastRate = vlc::SampleTime::create(s.model, 0.01);
    s.fastClock = vlc::Clock::create(s.model, 0.001, 3600.0, "fastClock");
    s.slowClock = vlc::Clock::create(s.model, 0.01, 3600.0, "slowClock");
    s.fastTask = vlc::Task::create(s.model, 40, "fastTask");
    s.slowTask = vlc::Task::create(s.model, 20, "slowTask");
    s.fastClock->getSpawnedTasks(d).append(s.fastTask);
    s.slowClock->getSpawnedTasks(d).append(s.slowTask);
    s.fast = vlc::Runnable::create(s.model, fastRate, "step0();", "C", "fast");
    s.slow = vlc::Runnable::create(s.model, vlc::SampleTime::create(s.model, 0.1), "step1();", "C", "slow");
    // Set from the runnable's end, while show() also reads the link from the task's end through
    // getRunnables.
    s.fast->setTask(d, s.fastTask);
    s.slow->setTask(d, s.slowTask);
    s.trigger = vlc::FunctionPort::create(s.model, fastRate, "onTrigger();", "C", "trigger");
    s.fast->getFunctionPorts(d).append(s.trigger);
    s.triggerData = vlc::DataPort::create(s.model);
    s.triggerData->setName(d, "triggerData");
    // setRunnable takes a Runnable handle, so the function port is wrapped as one, bound to d.
    // show() then finds the data port under the trigger and not under the fast runnable.
    s.triggerData->setRunnable(d, vlc::Runnable(s.trigger.get(), d));
    show("clocks and function ports in the root:", s, d);

    {
        // The inner block ends the transaction before anything is printed; undo(s.child) below
        // then takes back this one committed step.
        Q5X::Transaction t(s.child);
        s.fastClock->destroy(s.child);
        t.commit();
    }
    show("in the child: fastClock destroyed:", s, s.child);
    Q5X::Transaction::undo(s.child);
    show("undone in the child:", s, s.child);
    // Comes last, since every handle in s refers to an object of this model.
    s.model->destroyModel();
}

} // namespace demo
