// Where sample times live: an identity and the state made right after it
// share one cell of the class's pool; copies and snapshots take cells of
// their own; a cell is reused only once its parts are gone, and the last
// object takes the pool's slabs with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "Q5X/Transaction.h"
#include "SampleTimeWorld.h"

namespace sampletime_pool_test {

using namespace sampletimetest;
using vlc::NSImplementation::SampleTimeDeviantImpl;

Q5X::ObjectPool& pool() { return SampleTimeDeviantImpl::pool(); }

std::uintptr_t address(void const* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(SampleTimePool, TheRootStateLiesBehindItsIdentityAndCopiesTakeCellsOfTheirOwn)
{
    std::size_t const slabs = pool().slabCount();
    {
        World w(true);
        SampleTime const s = SampleTime::create(w.model, 1.0);
        ObjectIntf* const rootState = World::stateIn(s, w.root);
        EXPECT_TRUE(pool().holds(s.get()));
        EXPECT_TRUE(pool().holds(rootState));
        std::uintptr_t const gap = address(rootState) - address(s.get());
        EXPECT_GT(gap, 0u);
        EXPECT_LE(gap, sizeof(vlc::NSImplementation::SampleTimeImpl) + alignof(SampleTimeDeviantImpl));

        // Not behind the identity: that room is the root state's.
        auto const ownCell = [&](ObjectIntf const* state) {
            return pool().holds(state) && state != rootState;
        };
        s->setPeriod(w.child, 2.0);
        ObjectIntf* const childState = World::stateIn(s, w.child);
        EXPECT_TRUE(ownCell(childState)) << "a copy on write";
        ObjectIntf* snapshot = nullptr;
        {
            Q5X::Transaction t(w.root);
            s->setPeriod(w.root, 3.0);
            snapshot = World::snapshotIn(s, w.root);
            EXPECT_TRUE(ownCell(snapshot)) << "an undo snapshot";
            EXPECT_NE(snapshot, childState);
            t.commit();
        }
        Q5X::Transaction::undo(w.root);
        EXPECT_EQ(World::stateIn(s, w.root), snapshot) << "the snapshot handed back";
        EXPECT_EQ(s->getPeriod(w.root).value(), 1.0);
        EXPECT_EQ(s->getPeriod(w.child).value(), 2.0);
        w.model->destroyModel();
    }
    EXPECT_EQ(pool().slabCount(), slabs);
}

// A destroyed object whose identity is still held keeps its cell: the next
// objects take other cells; once the handle goes, nothing of it is left.
TEST(SampleTimePool, ACellIsReusedOnlyWhenIdentityAndStateAreGone)
{
    std::size_t const slabs = pool().slabCount();
    {
        World w(false);
        SampleTime held = SampleTime::create(w.model, 1.0);
        held->destroy(w.root);
        EXPECT_EQ(World::stateIn(held, w.root), Deviant::InvalidObject);
        std::vector<SampleTime> others;
        for (int i = 0; i < 50; ++i) {
            others.push_back(SampleTime::create(w.model, i));
            EXPECT_NE(others.back().get(), held.get());
            EXPECT_EQ(others.back()->getPeriod(w.root).value(), i);
        }
        held = SampleTime();
        SampleTime const next = SampleTime::create(w.model, 7.0);
        EXPECT_EQ(next->getPeriod(w.root).value(), 7.0);
        for (SampleTime const& s : others)
            EXPECT_TRUE(s.isValid());
        w.model->destroyModel();
    }
    EXPECT_EQ(pool().slabCount(), slabs);
}

// Freed cells scattered over several slabs are taken again before any new
// slab, and neither the freed cells' bookkeeping nor their reuse touches the
// objects around them.
TEST(SampleTimePool, FreedCellsAreTakenAgainAndTheirNeighboursKeepTheirValues)
{
    std::size_t const slabs = pool().slabCount();
    {
        World w(false);
        std::vector<SampleTime> objects;
        for (int i = 0; i < 1000; ++i)
            objects.push_back(SampleTime::create(w.model, i));
        std::size_t const held = pool().slabCount();
        EXPECT_GE(held, slabs + 3) << "the objects span several slabs";
        for (std::size_t i = 0; i < objects.size(); i += 2) {
            objects[i]->destroy(w.root);
            objects[i] = SampleTime();
        }
        std::vector<SampleTime> again;
        for (int i = 0; i < 500; ++i)
            again.push_back(SampleTime::create(w.model, 5000 + i));
        EXPECT_EQ(pool().slabCount(), held) << "every new object took a freed cell";
        for (std::size_t i = 1; i < objects.size(); i += 2)
            EXPECT_EQ(objects[i]->getPeriod(w.root).value(), static_cast<double>(i));
        for (std::size_t i = 0; i < again.size(); ++i)
            EXPECT_EQ(again[i]->getPeriod(w.root).value(), 5000.0 + static_cast<double>(i));
        w.model->destroyModel();
    }
    EXPECT_EQ(pool().slabCount(), slabs);
}

} // namespace sampletime_pool_test
