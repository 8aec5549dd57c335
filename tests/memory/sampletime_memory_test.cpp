// The heap a model's sample times take comes back: counted by the bench's
// allocation counter, which this program links in place of operator new.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"

namespace sampletime_memory_test {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::Model;
using vlc::SampleTime;

constexpr std::size_t kObjects = 100000;

void makeAll(Model const& model, std::vector<SampleTime>& objects)
{
    Deviant const root = model->getRootDeviant();
    for (std::size_t i = 0; i < kObjects; ++i) {
        objects.push_back(SampleTime::create(model, 0.5 + static_cast<double>(i)));
        objects.back()->setMode(root, vlc::SampleTimeMode::CONSTANT);
    }
}

// Statics of the package and the runtime (the root commit's scratch list
// among them) are made before counting starts.
void warmUp()
{
    Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant const root = model->getRootDeviant();
    SampleTime const s = SampleTime::create(model, 1.0);
    {
        Q5X::Transaction t(root);
        s->setPeriod(root, 2.0);
        t.commit();
    }
    Q5X::Transaction::undo(root);
    s->destroy(root);
    model->destroyModel();
}

// Destroyed one by one through a root without undo stack, each released:
// the model's registry and the pools give everything back.
TEST(SampleTimeMemory, CreatesAndDestroysLeaveTheModelsMemoryWhereItStarted)
{
    warmUp();
    Model const model = standin::createModel(false);
    Deviant const root = model->getRootDeviant();
    std::vector<SampleTime> objects;
    objects.reserve(kObjects);
    std::int64_t const start = qzbench::liveBytes();

    makeAll(model, objects);
    std::int64_t const held = qzbench::liveBytes() - start;
    for (SampleTime& s : objects) {
        s->destroy(root);
        s = SampleTime();
    }
    std::int64_t const left = qzbench::liveBytes() - start;

    EXPECT_GT(held, 0);
    EXPECT_LE(held / static_cast<std::int64_t>(kObjects), 160) << "bytes per sample time, registry included";
    EXPECT_EQ(left, 0);
    model->destroyModel();
}

// Created in one transaction on an undo root and given up by destroying the
// model: what stays is the model's own tombstone, as before any object.
TEST(SampleTimeMemory, DestroyingTheModelGivesBackWhatItsObjectsHeld)
{
    warmUp();
    Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    std::vector<SampleTime> objects;
    objects.reserve(kObjects);
    std::int64_t const start = qzbench::liveBytes();
    {
        Q5X::Transaction t(model->getRootDeviant());
        makeAll(model, objects);
        t.commit();
    }
    objects.clear();
    model->destroyModel();
    EXPECT_EQ(qzbench::liveBytes() - start, 0);
}

// A copy on write that the runtime cannot take is freed: here the child's
// state table fails to grow (the copy itself takes a cell of the pool, no
// heap). A copy left behind would keep its cell, and so its slab.
TEST(SampleTimeMemory, ACopyTheRuntimeCannotTakeIsFreed)
{
    warmUp();
    Q5X::ObjectPool const& pool = vlc::NSImplementation::SampleTimeDeviantImpl::pool();
    std::size_t const slabs = pool.slabCount();
    Model const model = standin::createModel(false);
    Deviant const child = model->createDeviant(false);
    std::vector<SampleTime> objects;
    for (int i = 0; i < 64; ++i)
        objects.push_back(SampleTime::create(model));

    int failed = 0;
    for (SampleTime const& s : objects) {
        std::int64_t const live = qzbench::liveBytes();
        qzbench::failAllocation(1);
        try {
            s->setPeriod(child, 2.0);
        } catch (std::bad_alloc const&) {
            ++failed;
            EXPECT_EQ(qzbench::liveBytes(), live);
            EXPECT_FALSE(Deviant::isRealState(child.getStateOfObject(s.get())));
        }
        qzbench::failAllocation(0);
    }
    EXPECT_GT(failed, 0) << "the table grew at least once";
    objects.clear();
    model->destroyModel();
    EXPECT_EQ(pool.slabCount(), slabs);
}

} // namespace sampletime_memory_test
