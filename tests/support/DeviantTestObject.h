#pragma once
// A small object type on the deviation table, shaped like the package's
// classes: an interface (ThingIntf) whose bodies reach the state through
// their own level's read/write pair, one state per deviant (ThingState), an
// identity holding the table (ThingImpl) and the create path. Tests and
// benchmarks share it, so it stays header-only.
//
// Test hooks: live counts of states and identities, a switch that makes the
// next state copies fail, a log of the states handed back, and a count of
// root commit hook calls per object.
#include <vector>

#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/RuntimeCastSupport.h"
#include "kernel/identity/DeviationOwner.h"

namespace testsupport {

class ThingIntf;
using Thing = Q5X::Ref<ThingIntf>;

inline constexpr char const* kThingSource = "tests/support/DeviantTestObject";

class ThingIntf : public Q5X::NSInterface::ClassObjectIntf {
public:
    using ClassObjectIntf::getReadDeviantI;
    using ClassObjectIntf::getWriteDeviantI;
    // This level's pair: null on the interface and on a state.
    virtual ThingIntf const* getReadDeviantI(Q5X::Deviant, ThingIntf const*) const { return nullptr; }
    virtual ThingIntf* getWriteDeviantI(Q5X::Deviant, ThingIntf const*) const { return nullptr; }

    virtual int getValue(Q5X::Deviant d) const { return readThing(d)->getValue(d); }
    virtual void setValue(Q5X::Deviant d, int value) { writeThing(d)->setValue(d, value); }
    // A counted reference, so that tests can build counted cycles.
    virtual Thing getFriend(Q5X::Deviant d) const { return readThing(d)->getFriend(d); }
    virtual void setFriend(Q5X::Deviant d, Thing const& other) { writeThing(d)->setFriend(d, other); }

    Q5X_DECLARE_CAST_SUPPORT(ThingIntf)

protected:
    ThingIntf const* readThing(Q5X::Deviant d) const
    {
        ThingIntf const* s = getReadDeviantI(d, static_cast<ThingIntf const*>(nullptr));
        if (!s)
            Q5X::raiseAt(kThingSource, 40, "Internal Error");
        return s;
    }
    ThingIntf* writeThing(Q5X::Deviant d) const
    {
        ThingIntf* s = getWriteDeviantI(d, static_cast<ThingIntf const*>(nullptr));
        if (!s)
            Q5X::raiseAt(kThingSource, 47, "Internal Error");
        return s;
    }
};

inline Q5X::CooperativeVisitor::internal::ClassInfo const& ThingIntf::classInfo()
{
    static Q5X::CooperativeVisitor::internal::ClassInfo const info = Q5X::makeQ5XClassInfo<ThingIntf>();
    return info;
}
inline void ThingIntf::describeCasts(Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)
{
    Q5X::describeChain<ThingIntf, Q5X::NSInterface::ClassObjectIntf, Q5X::NSInterface::ObjectIntf,
                       Q5X::ReferenceCountingIntf>(info);
}
inline Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar ThingIntf::classMetaInfoRegistrar()
{
    return nullptr;
}

class ThingImpl;

// One deviant's values of a thing. Its accessors read and write its fields;
// nothing in it reaches another state.
class ThingState final : public ThingIntf {
public:
    using Identity = ThingImpl;
    using Interface = ThingIntf;

    ThingState() { ++sLive; }
    ThingState(ThingState const&) = delete;
    ThingState& operator=(ThingState const&) = delete;
    ~ThingState() override { --sLive; }

    static inline int sLive = 0;
    // While positive, each copy into a new state fails (and counts down).
    static inline int sFailCopies = 0;

    int getValue(Q5X::Deviant) const override { return fValue; }
    void setValue(Q5X::Deviant, int value) override { fValue = value; }
    Thing getFriend(Q5X::Deviant) const override { return fFriend; }
    void setFriend(Q5X::Deviant, Thing const& other) override { fFriend = other; }

    bool hasModelQ5X(Q5X::Deviant) const override { return fModel.get() != nullptr; }
    Q5X::Model getModelQ5X(Q5X::Deviant) const override { return fModel; }
    void setModelQ5X(Q5X::Deviant, Q5X::Model const& model) override { fModel = model; }
    void setOnlyModelQ5X(Q5X::Deviant, Q5X::Model const& model) override { fModel = model; }
    void removeModelQ5X(Q5X::Deviant) override { fModel = Q5X::Model(); }
    void removeOnlyModelQ5X(Q5X::Deviant) override { fModel = Q5X::Model(); }

    bool hasContainerQ5X(Q5X::Deviant) const override { return fContainer.get() != nullptr; }
    Q5X::ClassObject getContainerQ5X(Q5X::Deviant) const override { return fContainer; }
    void setContainerQ5X(Q5X::Deviant, Q5X::ClassObject const& c) override { fContainer = c; }
    void setOnlyContainerQ5X(Q5X::Deviant, Q5X::ClassObject const& c) override { fContainer = c; }
    void removeContainerQ5X(Q5X::Deviant) override { fContainer = Q5X::ClassObject(); }
    void removeOnlyContainerQ5X(Q5X::Deviant) override { fContainer = Q5X::ClassObject(); }

    bool hasExternalId(Q5X::Deviant) const override { return false; }
    bool hasAppliedStereotypeInstances(Q5X::Deviant) const override { return false; }
    bool hasExternalToolInfos(Q5X::Deviant) const override { return false; }

    void internal_deviationAssign(Q5X::Deviant, Q5X::NSInterface::ObjectIntf* source, Q5X::Deviant) override
    {
        if (sFailCopies > 0) {
            --sFailCopies;
            Q5X::raiseAt(kThingSource, 112, "state copy failed");
        }
        auto const* from = static_cast<ThingState const*>(
            static_cast<ThingIntf const*>(source->cast(ThingIntf::classInfo())));
        fValue = from->fValue;
        fFriend = from->fFriend;
        fModel = from->fModel;
        fContainer = from->fContainer;
    }

    void internal_unlinkReferences(Q5X::Deviant) override {}
    void internal_destroyContainment(Q5X::Deviant, bool) override {}
    void destroy(Q5X::Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

private:
    int fValue = 0;
    Thing fFriend;
    Q5X::Model fModel;
    Q5X::ClassObject fContainer;
};

struct ThingRelease {
    static void raise() { Q5X::raiseAt(kThingSource, 158, "reference released that was never taken"); }
};

// The identity: a count, an id and the deviation table.
class ThingImpl final : public Q5X::DeviationOwner<ThingIntf, ThingState, ThingRelease> {
public:
    ThingImpl() { ++sLive; }
    ~ThingImpl() override
    {
        releaseStates();
        --sLive;
    }

    static inline int sLive = 0;
    // When set, every internal_setDeviation appends the object's id here.
    static inline std::vector<int>* sHandBackLog = nullptr;
    // Root hand-backs of a marker other than InvalidObject, or of the state
    // the root already holds: the runtime must never make them.
    static inline int sBadRootHandBacks = 0;

    static ThingState* createDeviation(Q5X::Deviant) { return new ThingState(); }
    static ThingState* createRootDeviation(Q5X::Deviant d)
    {
        if (d.getDeviantId() != 0)
            Q5X::raiseAt(kThingSource, 150, "root state requested for a deviant that is not a root");
        return new ThingState();
    }

    bool hasId() const override { return fId >= 0; }
    void removeId() override { fId = -1; }
    void setId(Q5X::Integer id) override { fId = id.value(); }
    Q5X::Integer getId() const override { return fId; }

    Q5X::NSInterface::ObjectIntf const* getReadDeviantI(Q5X::Deviant d, Q5X::NSInterface::ObjectIntf const*) const override
    {
        return fDeviations.getReadState(d);
    }
    Q5X::NSInterface::ObjectIntf* getWriteDeviantI(Q5X::Deviant d, Q5X::NSInterface::ObjectIntf const*) const override
    {
        return mutableTable().getWriteState(d);
    }
    Q5X::NSInterface::ClassObjectIntf const* getReadDeviantI(Q5X::Deviant d,
                                                             Q5X::NSInterface::ClassObjectIntf const*) const override
    {
        return fDeviations.getReadState(d);
    }
    Q5X::NSInterface::ClassObjectIntf* getWriteDeviantI(Q5X::Deviant d,
                                                        Q5X::NSInterface::ClassObjectIntf const*) const override
    {
        return mutableTable().getWriteState(d);
    }
    ThingIntf const* getReadDeviantI(Q5X::Deviant d, ThingIntf const*) const override
    {
        return fDeviations.getReadState(d);
    }
    ThingIntf* getWriteDeviantI(Q5X::Deviant d, ThingIntf const*) const override
    {
        return mutableTable().getWriteState(d);
    }

    // The two table operations the tests watch; the others go straight to
    // the table.
    void deviant_commitTransientState(Q5X::Deviant d) override
    {
        ++fCommitHookCalls;
        fDeviations.deviant_commitTransientState(d);
    }
    void internal_setDeviation(Q5X::Deviant d, Q5X::NSInterface::ObjectIntf* s) override
    {
        if (sHandBackLog)
            sHandBackLog->push_back(fId);
        if (d.getDeviantId() == 0 &&
            (s == Q5X::Deviant::FallbackToRoot || s == Q5X::Deviant::ModelDestroyed || s == fDeviations.rootState()))
            ++sBadRootHandBacks;
        fDeviations.internal_setDeviation(d, s);
    }

    // Walkers: unlink the friend, then destroy the state in d.
    void internal_unlinkReferences(Q5X::Deviant d) override
    {
        if (getFriend(d).get())
            setFriend(d, Thing());
    }
    void internal_destroyContainment(Q5X::Deviant d, bool) override { internal_destroyDeviation(d); }
    // The write first: it checks writability and takes the undo snapshot, so
    // that abort and undo bring the object back.
    void destroy(Q5X::Deviant d) override
    {
        Thing const self(this, d);
        writeThing(d);
        internal_unlinkReferences(d);
        Q5X::Model const model = getModelQ5X(d);
        if (model.get())
            model->getObjects(d).remove(Q5X::ClassObject(this, d));
        internal_destroyContainment(d, true);
    }

    char const* getVexoName(bool immutable) const override { return immutable ? "Test.ImmutableThing" : "Test.Thing"; }
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    Table& table() { return fDeviations; }
    Table const& table() const { return fDeviations; }
    int commitHookCalls() const { return fCommitHookCalls; }

    // Takes back a creation that failed part-way: its state in d goes, and
    // so does its model membership. Never throws.
    void abandon(Q5X::Deviant d) noexcept
    {
        try {
            if (d.getDeviantId() == 0)
                fDeviations.internal_destroyDeviation(d);
            else if (d.isValid())
                fDeviations.internal_setDeviation(d, Q5X::Deviant::FallbackToRoot);
        } catch (...) {
        }
        Q5X::Deviant const root = fDeviations.getRootDeviant();
        if (!root.isNull())
            root.removeObjectFromModel(this);
    }

private:
    Table& mutableTable() const { return const_cast<Table&>(fDeviations); }

    int fId = -1;
    int fCommitHookCalls = 0;
};

inline ThingImpl* impl(Thing const& t) { return static_cast<ThingImpl*>(t.get()); }

// The package's create path: check, identity, attach to the root, note the
// creation in d's transaction, make the state in d, id, model, list. On any
// failure nothing of the object stays visible and nothing leaks.
inline Thing createThing(Q5X::Model const& model, Q5X::Deviant d, int value = 0)
{
    Q5X::Deviant const root = model->getRootDeviant();
    d.assertWritable(nullptr);
    auto* object = new ThingImpl();
    Thing const handle(object, d);
    try {
        object->table().setRootDeviant(root);
        root.addObjectToModel(object);
        d.markObjectCreated(object);
        if (ThingState* state = ThingImpl::Table::stateOf(object->internal_createDeviation(d)))
            state->setValue(d, value);
        model->registerObjectId(d, Q5X::ClassObject(object, d), model->getNextObjectId(d));
        object->setModelQ5X(d, model);
        model->getObjects(d).append(Q5X::ClassObject(object, d));
    } catch (...) {
        object->abandon(d);
        throw;
    }
    return handle;
}

} // namespace testsupport
