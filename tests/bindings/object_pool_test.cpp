// A pool of its own, with stand-ins of an identity and a state: a cell is
// handed out again exactly when both its parts are gone, whatever their
// order, also where a part was never taken, and the pool's slabs go with
// their last cell.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

#include "kernel/identity/ObjectPool.h"
#include "kernel/identity/SlabSource.h"

namespace object_pool_test {

struct Identity {
    virtual ~Identity() = default;
    char fields[32] = {};
};
struct State {
    virtual ~State() = default;
    char fields[80] = {};
};

struct PoolTest : testing::Test {
    Q5X::ObjectPool pool;

    Identity* identity() { return new (pool.allocateIdentity(sizeof(Identity), sizeof(State), alignof(State))) Identity(); }
    State* state() { return new (pool.allocateState(sizeof(State))) State(); }
    State* lone() { return new (pool.allocateLoneState(sizeof(State))) State(); }
    void release(Identity* i)
    {
        i->~Identity();
        pool.releaseIdentity(i);
    }
    void release(State* s)
    {
        s->~State();
        pool.releaseState(s);
    }
};

// Each case frees one cell's parts in its own order; the next identity
// takes that cell again, since a freed cell is the first taken.
TEST_F(PoolTest, ACellIsTakenAgainOnceBothItsPartsAreGone)
{
    struct Case {
        char const* name;
        bool identityFirst;
        bool withState; // else the identity's room is never taken
    };
    Case const cases[] = {
        {"state, then identity", false, true},
        {"identity, then state", true, true},
        {"identity whose room no state took", true, false},
    };
    Identity* const keep = identity(); // keeps the slab
    State* const keepState = state();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Identity* const i = identity();
        State* const s = c.withState ? state() : nullptr;
        if (s) {
            EXPECT_EQ(reinterpret_cast<char*>(s) - reinterpret_cast<char*>(i), 40) << "the room behind it";
        }
        Identity* const other = identity(); // the room behind it is other's now
        if (c.identityFirst)
            release(i);
        else
            release(s);
        Identity* const probe = identity();
        if (s) {
            EXPECT_NE(probe, i) << "one part still uses the cell";
            if (c.identityFirst)
                release(s);
            else
                release(i);
            Identity* const again = identity();
            EXPECT_EQ(again, i) << "both parts gone";
            release(again);
        } else {
            EXPECT_EQ(probe, i) << "the identity took its cell with it";
        }
        release(probe);
        release(other);
    }
    release(keepState);
    release(keep);
    EXPECT_EQ(pool.slabCount(), 0u);
}

// Copies take cells of their own, freed with the copy; the last release of
// many objects, in any order, gives every slab back.
TEST_F(PoolTest, CopiesTakeCellsOfTheirOwnAndTheSlabsGoWithTheLastCell)
{
    Identity* const i = identity();
    State* const first = state();
    State* const copy = state();
    EXPECT_NE(reinterpret_cast<char*>(copy), reinterpret_cast<char*>(i) + 40);
    release(copy);
    State* const next = state();
    EXPECT_EQ(next, copy) << "the copy's cell was free again";
    release(next);

    std::vector<Identity*> identities;
    std::vector<State*> states;
    for (int k = 0; k < 2000; ++k) {
        identities.push_back(identity());
        states.push_back(state());
    }
    EXPECT_GT(pool.slabCount(), 2u);
    for (std::size_t k = 0; k < identities.size(); ++k) {
        // Every third object loses its state last, the others their identity.
        if (k % 3 == 0) {
            release(identities[k]);
            release(states[k]);
        } else {
            release(states[k]);
            release(identities[k]);
        }
    }
    release(first);
    release(i);
    EXPECT_EQ(pool.slabCount(), 0u);
}

// Lone states take the room behind a new identity first, else cells of the
// state's own size apart from the pairs; freed cells are taken again before
// a fresh slab, and the last release, in any order, takes the slabs along.
TEST_F(PoolTest, LoneStatesTakeCellsOfTheStatesSizeAndTheSlabsGoWithTheLastCell)
{
    Identity* const i = identity();
    State* const first = lone();
    EXPECT_EQ(reinterpret_cast<char*>(first) - reinterpret_cast<char*>(i), 40) << "the room behind it";
    State* const a = lone();
    State* const b = lone();
    EXPECT_EQ(reinterpret_cast<char*>(b) - reinterpret_cast<char*>(a), static_cast<std::ptrdiff_t>(sizeof(State)))
        << "side by side, with no identity room";
    Identity* const after = identity();
    EXPECT_EQ(reinterpret_cast<char*>(after) - reinterpret_cast<char*>(i), 128) << "the pairs' cells go on";
    release(after);
    release(a);
    State* const again = lone();
    EXPECT_EQ(again, a) << "the freed cell";
    release(again);
    release(b);

    std::size_t const pairs = pool.slabCount();
    std::vector<State*> states;
    for (int k = 0; k < 1500; ++k)
        states.push_back(lone());
    std::size_t const held = pool.slabCount();
    EXPECT_GE(held, pairs + 3);
    for (std::size_t k = 0; k < states.size(); k += 3) {
        release(states[k]);
        states[k] = nullptr;
    }
    for (State*& s : states)
        if (!s)
            s = lone();
    EXPECT_EQ(pool.slabCount(), held) << "the freed cells were taken again";
    for (std::size_t k = 0; k < states.size(); k += 2)
        release(states[k]);
    for (std::size_t k = states.size(); k-- > 0;)
        if (k % 2 == 1)
            release(states[k]);
    EXPECT_EQ(pool.slabCount(), pairs);
    release(first);
    release(i);
    EXPECT_EQ(pool.slabCount(), 0u);
}

// A pool's first slabs come from the heap, so a few objects map no chunk;
// the rest come from chunks that every pool shares, and a chunk goes back
// with its last slab, whichever pool held it.
TEST_F(PoolTest, AFewObjectsMapNoChunkAndAChunkGoesWithItsLastSlab)
{
    std::size_t const chunks = Q5X::SlabSource::chunkCount();
    Q5X::ObjectPool other;
    auto const make = [](Q5X::ObjectPool& p) {
        return new (p.allocateIdentity(sizeof(Identity), sizeof(State), alignof(State))) Identity();
    };
    std::vector<Identity*> mine{identity()};
    std::vector<Identity*> theirs{make(other)};
    EXPECT_EQ(Q5X::SlabSource::chunkCount(), chunks) << "a few objects";

    for (int k = 0; k < 3000; ++k) {
        mine.push_back(identity());
        theirs.push_back(make(other));
    }
    EXPECT_GE(Q5X::SlabSource::chunkCount(), 1u);
    EXPECT_LE(Q5X::SlabSource::chunkCount(), chunks + 1) << "both pools carve the same chunk";
    for (Identity* i : theirs) {
        i->~Identity();
        other.releaseIdentity(i);
    }
    EXPECT_EQ(other.slabCount(), 0u);
    EXPECT_GE(Q5X::SlabSource::chunkCount(), 1u) << "this pool still holds slabs there";
    for (Identity* i : mine)
        release(i);
    EXPECT_EQ(pool.slabCount(), 0u);
    EXPECT_EQ(Q5X::SlabSource::chunkCount(), chunks);
}

} // namespace object_pool_test
