// Rate groups: every link printed from both of its ends, so that a reader
// sees them agree in each deviant.
#include "demo_rategroups.h"

#include <cstdio>
#include <string>

#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "demo_names.h"

namespace demo {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using Q5X::Deviant;

// One run's model, its two deviants and the linked objects. showRateGroups fills every field
// before the first show, which reads through all the object handles, so an object added here must
// be created there too.
struct Scene {
    Q5X::Model model;
    Deviant root;
    Deviant child;
    vlc::Runnable fast, slow;
    vlc::Task fastTask, slowTask;
    vlc::DataPort inport, outport;
    vlc::DataStore store;
    vlc::InterRateData ird;
};

void showRunnable(vlc::Runnable const& r, Deviant d)
{
    // Validity is asked per deviant: after the destroy in the child, slow is gone there while the
    // root still has it. So the name below is read in the root, and the early return keeps the
    // other getters away from a deviant without the object.
    if (!r->deviant_isValid(d)) {
        std::printf("  runnable %s: destroyed here\n", r->getName(r->getRootDeviant()).c_str());
        return;
    }
    std::printf("  runnable %s (period %g): task %s, dataPort %s, dsWrite %s, dsRead %s, irRead %s, irWrite %s\n",
                r->getName(d).c_str(), r->getSampleTime(d)->getPeriod(d).value(), nameOf(r->getTask(d), d).c_str(),
                namesOf(r->getDataPorts(d), d).c_str(), namesOf(r->getDsWrites(d), d).c_str(),
                namesOf(r->getDsReads(d), d).c_str(), namesOf(r->getIrReads(d), d).c_str(),
                namesOf(r->getIrWrites(d), d).c_str());
}

void show(char const* step, Scene const& s, Deviant d)
{
    std::printf("%s\n", step);
    showRunnable(s.fast, d);
    showRunnable(s.slow, d);
    // From here on nothing is tested for validity; this relies on moveAndDestroy destroying
    // nothing but a runnable.
    for (vlc::Task const& t : {s.fastTask, s.slowTask})
        std::printf("  task %s (priority %d): runnables %s\n", t->getName(d).c_str(), t->getPriority(d).value(),
                    namesOf(t->getRunnables(d), d).c_str());
    for (vlc::DataPort const& p : {s.inport, s.outport})
        std::printf("  port %s: runnable %s\n", p->getName(d).c_str(), nameOf(p->getRunnable(d), d).c_str());
    std::printf("  store %s: writer %s, readers %s\n", s.store->getName(d).c_str(),
                nameOf(s.store->getWriterGroup(d), d).c_str(), namesOf(s.store->getReaderGroups(d), d).c_str());
    std::printf("  inter-rate data %s: reader %s, writer %s\n", s.ird->getName(d).c_str(),
                nameOf(s.ird->getReaderGroup(d), d).c_str(), nameOf(s.ird->getWriterGroup(d), d).c_str());
}

// Both changes share one transaction, so a single undo on the child takes back the move and the
// destruction together. The port is moved first, so that it already belongs to fast when slow
// goes.
void moveAndDestroy(Scene const& s)
{
    Q5X::Transaction t(s.child);
    s.outport->setRunnable(s.child, s.fast);
    s.slow->destroy(s.child);
    t.commit();
}

} // namespace

void showRateGroups()
{
    Scene s;
    s.model = Q5X::NSInterface::FactoryIntf::createNewModel();
    s.root = s.model->getRootDeviant();
    s.child = s.model->createDeviant(true);
    Deviant const d = s.root;
    s.fast = vlc::Runnable::create(s.model, vlc::SampleTime::create(s.model, 0.01), "step0();", "C", "fast");
    s.slow = vlc::Runnable::create(s.model, vlc::SampleTime::create(s.model, 0.1), "step1();", "C", "slow");
    s.fastTask = vlc::Task::create(s.model, 40, "fastTask");
    s.slowTask = vlc::Task::create(s.model, 20, "slowTask");
    // The two task links are made from opposite ends, fast through its own setTask and slow
    // through its task's list; show prints both from either side.
    s.fast->setTask(d, s.fastTask);
    s.slowTask->getRunnables(d).append(s.slow);
    fnd::ValueType const type = fnd::ValueType::create(s.model);
    s.inport = vlc::DataPort::create(s.model, s.fast, s.fast->getSampleTime(d), "qid://in", type, "in");
    s.outport = vlc::DataPort::create(s.model, s.slow, s.slow->getSampleTime(d), "qid://out", type, "out");
    s.store = vlc::DataStore::create(s.model, "qid://dsm", type, "dsm");
    // fast becomes writer and reader of the store, and slow a second reader, added from the
    // runnable's side.
    s.store->setWriterGroup(d, s.fast);
    s.store->getReaderGroups(d).append(s.fast);
    s.slow->getDsReads(d).append(s.store);
    // slow and fast have the same type, so swapping these two arguments would still compile.
    s.ird = vlc::InterRateData::create(s.model, s.slow, s.fast, "qid://ird", type, "ird");
    show("rate groups in the root:", s, s.root);

    moveAndDestroy(s);
    show("in the child: outport moved to fast, slow destroyed:", s, s.child);
    show("the root meanwhile:", s, s.root);
    // slow has to be back in the child before the second moveAndDestroy, which destroys it again
    // through the same handle.
    Q5X::Transaction::undo(s.child);
    show("undone in the child:", s, s.child);
    moveAndDestroy(s);
    show("repeated and committed in the child:", s, s.child);
    s.model->destroyModel();
}

} // namespace demo
