// What a model keeps of its sample times through many creates and
// destroys: distinct ids past every registered one, the object sequence in
// its order, and no trace of an object the root dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "Q5X/Transaction.h"
#include "SampleTimeWorld.h"

namespace sampletime_registry_test {

using namespace sampletimetest;

// The objects the model's sequence shows in d, in its order.
std::vector<vlc::NSInterface::SampleTimeIntf*> sequenceIn(Model const& model, Deviant d)
{
    std::vector<vlc::NSInterface::SampleTimeIntf*> out;
    for (Q5X::ClassObject const& o : model->getObjects(d))
        out.push_back(static_cast<vlc::NSInterface::SampleTimeIntf*>(
            o.get()->cast(vlc::NSInterface::SampleTimeIntf::classInfo())));
    return out;
}

std::vector<vlc::NSInterface::SampleTimeIntf*> pointersOf(std::vector<SampleTime> const& objects)
{
    std::vector<vlc::NSInterface::SampleTimeIntf*> out;
    for (SampleTime const& s : objects)
        out.push_back(s.get());
    return out;
}

// Enough destroyed and released objects that the registry compacts its
// tombstones more than once, with explicit ids in and beyond the dense range.
TEST(SampleTimeRegistry, IdsStayDistinctAndPastEveryRegisteredIdThroughManyCreatesAndDestroys)
{
    for (bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "root with undo stack" : "root without undo stack");
        World w(undo);
        std::mt19937 random(5);
        std::vector<SampleTime> live;
        std::int32_t highest = 0;
        std::set<std::int32_t> seen;
        auto const check = [&](SampleTime const& s) {
            std::int32_t const id = s->getId().value();
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
            highest = std::max(highest, id);
        };
        for (int round = 0; round < 6; ++round) {
            for (int i = 0; i < 1500; ++i) {
                live.push_back(SampleTime::create(w.model, 1.0));
                std::int32_t const id = live.back()->getId().value();
                EXPECT_GT(id, highest) << "a fresh id is past every registered one";
                check(live.back());
            }
            // Just past the dense ids, then far beyond them.
            for (std::int32_t step : {7, 1 << 20}) {
                live.push_back(SampleTime::createWithId(w.model, highest + step));
                check(live.back());
            }
            std::shuffle(live.begin(), live.end(), random);
            for (std::size_t k = live.size() / 2; k < live.size(); ++k)
                live[k]->destroy(w.root);
            live.resize(live.size() / 2);
        }
        for (SampleTime const& s : live)
            EXPECT_EQ(w.model->getObjectById(w.root, s->getId()).get(), s.get());
        EXPECT_EQ(w.model->getObjects(w.root).size(), static_cast<int>(live.size()));
        w.model->destroyModel();
    }
}

// Destroys in the root and in a transaction, with and without undo stack:
// what is left keeps its place, and an undo puts every object back where it
// stood.
TEST(SampleTimeRegistry, TheObjectSequenceKeepsItsOrderThroughDestroysAndUndo)
{
    for (bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "root with undo stack" : "root without undo stack");
        World w(undo);
        std::vector<SampleTime> made;
        for (int i = 0; i < 12; ++i)
            made.push_back(SampleTime::create(w.model, i));
        std::vector<SampleTime> kept;
        {
            Q5X::Transaction t(w.root);
            for (std::size_t i = 0; i < made.size(); ++i) {
                if (i % 3 == 1)
                    made[i]->destroy(w.root);
                else
                    kept.push_back(made[i]);
            }
            t.commit();
        }
        EXPECT_EQ(sequenceIn(w.model, w.root), pointersOf(kept));
        // A root with undo stack commits to a child what it saw before.
        EXPECT_EQ(sequenceIn(w.model, w.child), pointersOf(undo ? made : kept));

        // Objects made after the destroys come after the ones left.
        std::vector<SampleTime> later = kept;
        for (int i = 0; i < 3; ++i)
            later.push_back(SampleTime::create(w.model, 100 + i));
        EXPECT_EQ(sequenceIn(w.model, w.root), pointersOf(later));
        if (!undo)
            continue;
        for (std::size_t i = kept.size(); i < later.size(); ++i)
            later[i]->destroy(w.root);
        Q5X::Transaction::undo(w.root);
        EXPECT_EQ(sequenceIn(w.model, w.root), pointersOf(made)) << "back in their places";
    }
}

// Without undo stack the root drops a destroyed object from its sequence:
// it is not listed, has no id any more once released, and its memory goes.
TEST(SampleTimeRegistry, ADestroyedObjectIsGoneFromTheRootsSequenceWithoutUndoStack)
{
    World w(false);
    SampleTime const first = SampleTime::create(w.model, 1.0);
    SampleTime destroyed = SampleTime::create(w.model, 2.0);
    SampleTime const last = SampleTime::create(w.model, 3.0);
    Q5X::Integer const id = destroyed->getId();
    int const count = destroyed->numRef();

    destroyed->destroy(w.root);
    EXPECT_FALSE(w.listed(destroyed, w.root));
    EXPECT_EQ(destroyed->numRef(), count - 1) << "the sequence let its count go";
    EXPECT_EQ(sequenceIn(w.model, w.root), pointersOf({first, last}));
    EXPECT_EQ(w.model->getObjectById(w.root, id).get(), nullptr) << "invalid in the root";
    destroyed = SampleTime();
    EXPECT_EQ(w.model->getObjectById(w.root, id).get(), nullptr);
    EXPECT_EQ(w.model->getObjects(w.root).size(), 2);

    // Appending through the sequence again lists an object once, at the end.
    w.model->getObjects(w.root).append(Q5X::ClassObject(first.get(), w.root));
    EXPECT_EQ(sequenceIn(w.model, w.root), pointersOf({first, last}));
}

} // namespace sampletime_registry_test
