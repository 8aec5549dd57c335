// Destroying a model with one child of every containment: the order in which
// its children go, the flag they are torn down with, and what a failing
// child stops. Each contained object of the package carries a comment, whose
// walker call (the stand-in's leaves log theirs) shows when its owner went.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelWorld.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace model_destroy_walkers_test {

using namespace modeltest;
using Objects = std::vector<ClassObjectIntf const*>;

// With a terminate and a stereotype too, and a comment on each package child.
struct Scene : UnionScene {
    explicit Scene(World& w) : UnionScene(w)
    {
        Deviant const d = w.root;
        m->setTerminate(d, terminate);
        m->getAppliedStereotypeInstances(d).append(stereotype);
        for (fnd::Element const& child : packageChildren())
            child->getOwnedComments(d).append(notes.emplace_back(fnd::Comment::create(model)));
    }

    // In the order of the model's containments, as its walker takes them.
    std::vector<fnd::Element> packageChildren() const
    {
        return {Q5X::convertHandle<fnd::Element>(owned),    Q5X::convertHandle<fnd::Element>(argument),
                Q5X::convertHandle<fnd::Element>(in),       Q5X::convertHandle<fnd::Element>(out),
                Q5X::convertHandle<fnd::Element>(inport),   Q5X::convertHandle<fnd::Element>(ir),
                Q5X::convertHandle<fnd::Element>(runnable), Q5X::convertHandle<fnd::Element>(initialize),
                Q5X::convertHandle<fnd::Element>(terminate)};
    }
    // Every leaf torn down when the model goes, in the walker's order: the
    // package children (seen through their comments), the comment, then the
    // imports, which come after the stereotypes (not a leaf of the log).
    Objects expectedLeaves() const
    {
        Objects leaves;
        for (fnd::Comment const& note : notes)
            leaves.push_back(objectOf(note));
        for (ClassObjectIntf const* leaf : {objectOf(comment), objectOf(elementImport), objectOf(namespaceImport)})
            leaves.push_back(leaf);
        return leaves;
    }

    Operation terminate = Operation::create(model);
    Q5X::StereotypeObject stereotype = standin::createStereotypeObject(model, model->getRootDeviant());
    std::vector<fnd::Comment> notes;
};

// What a destroy in the root did: the leaves' teardowns, in order, with the
// flag each got, and the reference records.
struct Teardown {
    Objects leaves;
    std::vector<bool> flags;
    std::vector<standin::ReferenceRecord> records;
};
Teardown destroyInRoot(World& w, VModel const& m)
{
    standin::leafWalkLog().clear();
    Teardown t;
    t.records = recordsOf([&] { m->destroy(w.root); });
    for (standin::LeafWalk const& walk : standin::leafWalkLog()) {
        if (walk.walker == standin::LeafWalker::DestroyContainment) {
            t.leaves.push_back(walk.leaf);
            t.flags.push_back(walk.removeFromContainer);
        }
    }
    return t;
}

TEST(ModelDestroyWalkers, ChildrenGoInTheirContainmentsOrderEachWithoutLeavingItsContainer)
{
    World w;
    Scene s(w);
    Teardown const t = destroyInRoot(w, s.m);
    EXPECT_EQ(t.leaves, s.expectedLeaves());
    EXPECT_EQ(t.flags, std::vector<bool>(t.leaves.size(), false));
    // A package child told to leave its container would drop its container
    // record.
    for (auto const& r : t.records)
        EXPECT_FALSE(r.table == &ClassObjectIntf::sIntrospectiveMethods && r.propertyId == 3) << r.op;
    for (fnd::Element const& child : s.packageChildren())
        EXPECT_FALSE(child.isValid());
    EXPECT_FALSE(s.stereotype.isValid());
    EXPECT_FALSE(s.m.isValid());
}

// A child raising the runtime's exception is left as far as it got, and
// every other child still goes; any other exception passes to the caller.
TEST(ModelDestroyWalkers, AChildRaisingTheRuntimesExceptionStopsOnlyItselfAndOthersPass)
{
    for (standin::WalkerFailure failure : {standin::WalkerFailure::Exception, standin::WalkerFailure::RuntimeError}) {
        SCOPED_TRACE(failure == standin::WalkerFailure::Exception ? "Q5X::Exception" : "std::runtime_error");
        World w;
        Scene s(w);
        ClassObject const failing = Q5X::convertHandle<ClassObject>(s.comment);
        standin::setLeafWalkerFailure(failing, standin::LeafWalker::DestroyContainment, failure);
        if (failure == standin::WalkerFailure::RuntimeError) {
            EXPECT_THROW(s.m->destroy(w.root), std::runtime_error);
        } else {
            Teardown t;
            EXPECT_NO_THROW(t = destroyInRoot(w, s.m));
            EXPECT_EQ(t.leaves, s.expectedLeaves()) << "every child after the failing one was reached";
            EXPECT_TRUE(failing.isValid());
            for (fnd::Element const& child : s.packageChildren())
                EXPECT_FALSE(child.isValid());
            EXPECT_FALSE(s.elementImport.isValid());
            EXPECT_FALSE(s.namespaceImport.isValid());
            EXPECT_FALSE(s.m.isValid());
        }
        standin::setLeafWalkerFailure(failing, standin::LeafWalker::DestroyContainment, standin::WalkerFailure::None);
    }
}

} // namespace model_destroy_walkers_test
