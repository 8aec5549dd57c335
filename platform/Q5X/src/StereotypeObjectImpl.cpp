/*
 * Implements stereotype instances as one identity object with a separate state for each deviant.
 * The identity carries the id and the deviation table, the states carry model and container, and
 * accessors on the identity reach the state of the deviant passed in. createStereotypeObject
 * registers the identity, creates its state and then enters it in the model, taking everything
 * back if a step throws. destroy gets write access first, then leaves container and model before
 * the state is dropped.
 */
#include <stdexcept>

#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "Q5X/views/GenericEmptySequence.h"
#include "kernel/identity/DeviationOwner.h"

namespace standin {

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ObjectIntf;
using Q5X::NSInterface::StereotypeObjectIntf;

namespace {
constexpr char const* kSource = "q5x/kernel/StereotypeObjectImpl";
// Counts identities, not states or handles: one object with states in two deviants counts once.
int sLive = 0;
} // namespace

// Declared ahead because the state names its identity class in an alias.
class StereotypeObjectImpl;

// One deviant's fields of a stereotype instance.
class StereotypeObjectState final : public StereotypeObjectIntf {
public:
    using Identity = StereotypeObjectImpl;
    using Interface = StereotypeObjectIntf;

    bool hasModelQ5X(Deviant) const override { return fModel.get() != nullptr; }
    Model getModelQ5X(Deviant) const override { return fModel; }
    // Sets this side alone; the model's object sequence is changed separately by the creating and
    // destroying code.
    void setModelQ5X(Deviant, Model const& model) override { fModel = model; }
    void setOnlyModelQ5X(Deviant, Model const& model) override { fModel = model; }
    void removeModelQ5X(Deviant) override { fModel = Model(); }
    void removeOnlyModelQ5X(Deviant) override { fModel = Model(); }

    bool hasContainerQ5X(Deviant) const override { return fContainer.get() != nullptr; }
    ClassObject getContainerQ5X(Deviant) const override { return fContainer; }
    void setContainerQ5X(Deviant, ClassObject const& c) override { fContainer = c; }
    void setOnlyContainerQ5X(Deviant, ClassObject const& c) override { fContainer = c; }
    void removeContainerQ5X(Deviant) override { fContainer = ClassObject(); }
    void removeOnlyContainerQ5X(Deviant) override { fContainer = ClassObject(); }

    // Stereotypes carry no external id, tool infos or stereotypes of their own.
    bool hasExternalId(Deviant) const override { return false; }
    Q5X::String getExternalId(Deviant) const override { return Q5X::String(); }
    bool hasAppliedStereotypeInstances(Deviant) const override { return false; }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d) override { return empty(d); }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstancesWithoutAssociation(Deviant d) const override
    {
        return empty(d);
    }
    bool hasExternalToolInfos(Deviant) const override { return false; }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfos(Deviant d) override { return empty(d); }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfosWithoutAssociation(Deviant d) const override
    {
        return empty(d);
    }

    void internal_deviationAssign(Deviant, ObjectIntf* source, Deviant) override
    {
        // The untyped result of cast must first be read as the very interface that was asked for,
        // and only then taken down to the state class. Neither static_cast checks, so source has
        // to be a StereotypeObjectState.
        auto const* from = static_cast<StereotypeObjectState const*>(
            static_cast<StereotypeObjectIntf const*>(source->cast(StereotypeObjectIntf::classInfo())));
        // Copies the handles, so both states refer to the same model and container afterwards.
        fModel = from->fModel;
        fContainer = from->fContainer;
    }

    // Empty because the identity does the unlinking and destroying; a state has just its two
    // fields to give up.
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

private:
    static Q5X::SequenceOfStereotypeObject empty(Deviant d)
    {
        return Q5X::SequenceOfStereotypeObject(new Q5X::GenericEmptySequence(), d);
    }

    Model fModel;
    ClassObject fContainer;
};

struct StereotypeRelease {
    static void raise()
    {
        Q5X::raiseAt(kSource, 120, "Internal assertion without a message detected! Please fix me asap");
    }
};

// The identity: a count, an id and the deviation table.
class StereotypeObjectImpl final
    : public Q5X::DeviationOwner<StereotypeObjectIntf, StereotypeObjectState, StereotypeRelease> {
public:
    StereotypeObjectImpl() { ++sLive; }
    ~StereotypeObjectImpl() override
    {
        // Called here because virtual calls made from a base destructor would no longer reach this
        // class. The live count drops only after the states are released.
        releaseStates();
        --sLive;
    }

    static StereotypeObjectState* createDeviation(Deviant) { return new StereotypeObjectState(); }
    static StereotypeObjectState* createRootDeviation(Deviant) { return new StereotypeObjectState(); }

    // Any negative id counts as none, while 0 is a real id. The id sits in the identity, so it is
    // the same in all deviants.
    bool hasId() const override { return fId >= 0; }
    void removeId() override { fId = -1; }
    void setId(Q5X::Integer id) override { fId = id.value(); }
    Q5X::Integer getId() const override { return fId; }


    void internal_unlinkReferences(Deviant) override { fail(fUnlinkFailure); }

    // Leaves the container (when destroyed directly) and the model's object
    // sequence in d, then drops the state in d.
    void internal_destroyContainment(Deviant d, bool removeFromContainer) override
    {
        if (!deviant_isValid(d))
            return;
        // Fails before anything in this method is changed, so the object is still in its container
        // and model.
        fail(fDestroyFailure);
        // With false only the object's own reference is cleared; the container's sequence is left
        // for the caller to deal with.
        if (removeFromContainer)
            leaveContainer(d);
        else
            setContainerQ5X(d, ClassObject());
        // Read before the state goes, since the model is found through that state.
        Model const model = getModelQ5X(d);
        if (model.get())
            model->getObjects(d).remove(ClassObject(this, d));
        // Asked again so that a state already ended by the steps above is not destroyed a second
        // time.
        if (deviant_isValid(d))
            internal_destroyDeviation(d);
    }

    // The write first: it checks writability and takes the undo snapshot.
    void destroy(Deviant d) override
    {
        if (!deviant_isValid(d))
            return;
        // Keeps a handle for the whole method, because leaving the container and the model may
        // drop the other handles to this object.
        ClassObject const self(this, d);
        // The typed null selects the ObjectIntf overload; the call is made for its effect and the
        // result is not needed.
        getWriteDeviantI(d, static_cast<ObjectIntf const*>(nullptr));
        internal_unlinkReferences(d);
        internal_destroyContainment(d, true);
    }

    char const* getVexoName(bool immutable) const override
    {
        return immutable ? "Q5X.ImmutableStereotypeObject" : "Q5X.StereotypeObject";
    }
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }


    void setFailure(StereotypeWalker walker, WalkerFailure failure)
    {
        (walker == StereotypeWalker::Unlink ? fUnlinkFailure : fDestroyFailure) = failure;
    }

    // Takes back a creation that failed part-way. Never throws.
    void abandon(Deviant d) noexcept
    {
        // Runs inside a catch handler and is noexcept, so an exception leaving it would end the
        // program. It is swallowed, and the removal from the model below still takes place.
        try {
            if (d.getDeviantId() == 0)
                fDeviations.internal_destroyDeviation(d);
            else if (d.isValid())
                fDeviations.internal_setDeviation(d, Deviant::FallbackToRoot);
        } catch (...) {
        }
        Deviant const root = fDeviations.getRootDeviant();
        // The root is null when creation failed before setRootDeviant took effect; then there is
        // no registration to take back.
        if (!root.isNull())
            root.removeObjectFromModel(this);
    }

private:
    static void fail(WalkerFailure failure)
    {
        // Offers a platform exception and a standard one, so both kinds can be sent through the
        // destroying code; None falls through.
        if (failure == WalkerFailure::Exception)
            Q5X::raiseAt(kSource, 205, "stereotype walker failed (test hook)");
        if (failure == WalkerFailure::RuntimeError)
            throw std::runtime_error("stereotype walker failed (test hook)");
    }

    void leaveContainer(Deviant d)
    {
        ClassObject const container = getContainerQ5X(d);
        if (!container.isValid())
            return;
        // The container's entry, the referral recorded in d and the object's own field describe
        // one link and have to go together. The field goes last.
        container->getContaineeQ5XsWithoutAssociation(d).remove(ClassObject(this, d));
        d.removeReferred(container.getDeviant(), &ClassObjectIntf::sIntrospectiveMethods, 3);
        setContainerQ5X(d, ClassObject());
    }

    int fId = -1;
    WalkerFailure fUnlinkFailure = WalkerFailure::None;
    WalkerFailure fDestroyFailure = WalkerFailure::None;
};

Q5X::StereotypeObject createStereotypeObject(Model const& model, Deviant d)
{
    Deviant const root = model->getRootDeviant();
    // This test and the writability test come before the allocation, so a refusal leaves nothing
    // to undo.
    if (d.getRootDeviant() != root)
        Q5X::raiseAt(kSource, 236, "stereotype instance created in a deviant of another model");
    d.assertWritable(nullptr);
    auto* object = new StereotypeObjectImpl();
    // Made outside the try block, so the object stays counted while abandon works on it and is
    // released when the exception leaves the function.
    Q5X::StereotypeObject const handle(object, d);
    try {
        // Has to come first: abandon reads this root back to undo addObjectToModel.
        object->table().setRootDeviant(root);
        root.addObjectToModel(object);
        d.markObjectCreated(object);
        // Must precede setModelQ5X, which writes into the state created here.
        object->internal_createDeviation(d);
        model->registerObjectId(d, ClassObject(object, d), model->getNextObjectId(d));
        object->setModelQ5X(d, model);
        // Comes last, so the model's sequence receives an object that already has its id and
        // model.
        model->getObjects(d).append(ClassObject(object, d));
    } catch (...) {
        object->abandon(d);
        throw;
    }
    return handle;
}

void setStereotypeWalkerFailure(Q5X::StereotypeObject const& object, StereotypeWalker walker, WalkerFailure failure)
{
    // Gives null for an empty handle as well as for another implementation; both are refused.
    auto* impl = dynamic_cast<StereotypeObjectImpl*>(object.get());
    if (!impl)
        Q5X::raiseAt(kSource, 258, "not a stereotype instance of this runtime");
    impl->setFailure(walker, failure);
}

int liveStereotypeObjects() { return sLive; }

} // namespace standin
