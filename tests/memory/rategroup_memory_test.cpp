// Rate groups hold each other through counted references both ways (a
// runnable lists its ports and tasks list their runnables, while each port
// and runnable holds its partner): destroying the model gives back
// everything all the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../bench/AllocationCounter.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"

namespace rategroup_memory_test {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::Model;

// n runnables, each with a task, two ports, a store it writes and reads and
// an inter-rate data it reads and writes; the handles go at once.
void linkAll(Model const& model, int n)
{
    Deviant const root = model->getRootDeviant();
    for (int i = 0; i < n; ++i) {
        vlc::Runnable const r = vlc::Runnable::create(model, vlc::SampleTime::create(model, 0.01), "", "C", "r");
        vlc::Task::create(model, i, "t")->getRunnables(root).append(r);
        vlc::DataPort::create(model)->setRunnable(root, r);
        r->getDataPorts(root).append(vlc::DataPort::create(model));
        vlc::DataStore const store = vlc::DataStore::create(model);
        store->setWriterGroup(root, r);
        store->getReaderGroups(root).append(r);
        vlc::InterRateData const ird = vlc::InterRateData::create(model);
        ird->setReaderGroup(root, r);
        ird->setWriterGroup(root, r);
    }
}

void warmUp()
{
    Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    {
        Q5X::Transaction t(model->getRootDeviant());
        linkAll(model, 1);
        t.commit();
    }
    Q5X::Transaction::undo(model->getRootDeviant());
    linkAll(model, 1);
    model->destroyModel();
}

TEST(RateGroupMemory, DestroyingTheModelBreaksTheCountedCycles)
{
    warmUp();
    Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    std::int64_t const start = qzbench::liveBytes();
    {
        Q5X::Transaction t(model->getRootDeviant());
        linkAll(model, 1000);
        t.commit();
    }
    model->destroyModel();
    EXPECT_EQ(qzbench::liveBytes() - start, 0);
}

} // namespace rategroup_memory_test
