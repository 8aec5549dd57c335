#include "ModelImpl.h"

#include "ModelObjectView.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/standin/Models.h"

namespace standin {

using Q5X::Deviant;
using Q5X::DeviantImpl;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ObjectIntf;

namespace {
constexpr char const* kSource = "q5x/kernel/model/ModelImpl";

void releaseSnapshots(Q5X::TransactionRecord& record) noexcept
{
    for (Q5X::SnapshotEntry& e : record.snapshots) {
        if (Deviant::isRealState(e.state))
            e.owner->deviant_destroyState(e.state);
        e.state = nullptr;
    }
}

void releaseCounts(Q5X::TransactionRecord& record) noexcept
{
    for (Q5X::SnapshotEntry& e : record.snapshots)
        e.owner->decRef();
    for (ClassObjectIntf* o : record.created)
        o->decRef();
    record.snapshots.clear();
    record.created.clear();
    record.index.clear();
}
} // namespace

ModelImpl::ModelImpl(bool rootUndoStack)
    : fRoot(new DeviantImpl()), fObjectsView(new ModelObjectView(this, ModelObjectView::Filter::Objects)),
      fContaineesView(new ModelObjectView(this, ModelObjectView::Filter::Containees))
{
    fRoot->id = 0;
    fRoot->root = fRoot;
    fRoot->undoStack = rootUndoStack;
    fRoot->model = this;
    fDeviants.push_back(fRoot);
}

// Models live until process end; a destroyed model is a tombstone whose
// deviants stay allocated so that stale handles stay answerable.
ModelImpl::~ModelImpl() = default;

Deviant ModelImpl::createDeviant(bool undoStack)
{
    if (fDestroyed)
        Q5X::raiseAt(kSource, 60, "model has been destroyed");
    auto* d = new DeviantImpl();
    d->id = fNextDeviantId++;
    d->root = fRoot;
    d->undoStack = undoStack;
    d->model = this;
    fDeviants.push_back(d);
    return Deviant(d);
}

void ModelImpl::releaseDeviantContents(DeviantImpl* d) noexcept
{
    // States first: destroying one may release objects that other entries
    // still name, so the owners keep their counts until the end.
    d->states.forEach([](void const* key, ObjectIntf*& state) {
        auto* owner = const_cast<ClassObjectIntf*>(static_cast<ClassObjectIntf const*>(key));
        if (Deviant::isRealState(state))
            owner->deviant_destroyState(state);
        state = nullptr;
    });
    if (d->record)
        releaseSnapshots(*d->record);
    for (auto& r : d->undoRecords)
        releaseSnapshots(*r);

    Q5X::PointerMap<ObjectIntf*> states = std::move(d->states);
    states.forEach([](void const* key, ObjectIntf*&) {
        const_cast<ClassObjectIntf*>(static_cast<ClassObjectIntf const*>(key))->decRef();
    });
    if (d->record) {
        releaseCounts(*d->record);
        delete d->record;
        d->record = nullptr;
    }
    for (auto& r : d->undoRecords)
        releaseCounts(*r);
    std::vector<std::unique_ptr<Q5X::TransactionRecord>>().swap(d->undoRecords);
    d->transactionDepth = 0;
}

void ModelImpl::removeDeviant(Deviant d)
{
    DeviantImpl* impl = d.impl();
    if (!impl || impl->model != this)
        Q5X::raiseAt(kSource, 100, "deviant does not belong to this model");
    if (impl->id == 0)
        Q5X::raiseAt(kSource, 102, "the root deviant cannot be removed");
    if (!impl->valid)
        return;
    impl->valid = false;
    releaseDeviantContents(impl);
}

void ModelImpl::collectDeviants(std::vector<Deviant>& out) const
{
    for (DeviantImpl* d : fDeviants)
        if (d->valid)
            out.emplace_back(d);
}

// The next id is usually free: it is answered without the search.
Q5X::Integer ModelImpl::getNextObjectId(Deviant)
{
    if (fNextId <= INT32_MAX && !fRegistry.byId(static_cast<std::int32_t>(fNextId)))
        return Q5X::Integer(static_cast<std::int32_t>(fNextId++));
    return nextFreeObjectId();
}

Q5X::Integer ModelImpl::nextFreeObjectId()
{
    while (fNextId <= INT32_MAX && fRegistry.byId(static_cast<std::int32_t>(fNextId)))
        ++fNextId;
    if (fNextId > INT32_MAX)
        Q5X::raiseAt(kSource, 122, "no fresh object id left in the model");
    return Q5X::Integer(static_cast<std::int32_t>(fNextId++));
}

void ModelImpl::registerObjectId(Deviant, Q5X::ClassObject const& object, Q5X::Integer const& id)
{
    ClassObjectIntf* o = object.get();
    if (!o)
        raiseNullRegistration();
    std::int32_t const value = id.value();
    fRegistry.registerId(o, value);
    if (value >= fNextId)
        fNextId = std::int64_t{value} + 1;
    o->setId(id);
}

void ModelImpl::raiseNullRegistration() { Q5X::raiseAt(kSource, 125, "cannot register an id for a null object"); }

Q5X::ClassObject ModelImpl::getObjectById(Deviant d, Q5X::Integer const& id) const
{
    ClassObjectIntf* object = fRegistry.byId(id.value());
    if (!object || !object->deviant_isValid(d))
        return Q5X::ClassObject();
    return Q5X::ClassObject(object, d);
}

Q5X::SequenceOfClassObject ModelImpl::getObjects(Deviant d) { return Q5X::SequenceOfClassObject(fObjectsView.get(), d); }

Q5X::SequenceOfClassObject ModelImpl::getObjectsWithoutAssociation(Deviant d) const
{
    return Q5X::SequenceOfClassObject(fObjectsView.get(), d);
}

Q5X::SequenceOfClassObject ModelImpl::getContaineeQ5Xs(Deviant d) { return getContaineeQ5XsWithoutAssociation(d); }

Q5X::SequenceOfClassObject ModelImpl::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return Q5X::SequenceOfClassObject(fContaineesView.get(), d);
}

void ModelImpl::raiseDestroyed(int line) { Q5X::raiseAt(kSource, line, "model has been destroyed"); }

void ModelImpl::removeMember(ClassObjectIntf* object) noexcept { fRegistry.leave(object); }

int ModelImpl::removeObject(Deviant d, ClassObjectIntf const* object)
{
    // Through another deviant the object only stops showing (it is invalid
    // there); the root drops it unless undo may bring it back. Either way
    // the entry is looked up once.
    if (d.getDeviantId() != 0 || fRoot->undoStack)
        return fRegistry.isListed(object) ? 1 : 0;
    if (!fRegistry.unlist(object))
        return 0;
    const_cast<ClassObjectIntf*>(object)->decRef();
    return 1;
}

void ModelImpl::destroyModel()
{
    if (fDestroyed)
        return;
    fDestroyed = true;
    // The registry's own entries, not copies of them: at scale, copies
    // would be fresh pages to fault in.
    ObjectRegistry::Taken const taken = fRegistry.takeAll();
    // Every member is held until the last pass, so that freeing another
    // object's states never deletes one still to be visited.
    taken.leaveEach([](ClassObjectIntf* o, bool member, bool) {
        if (member)
            o->incRef();
    });
    for (DeviantImpl* d : fDeviants)
        releaseDeviantContents(d);
    // Every root state goes before any object, which breaks counted cycles
    // between objects.
    taken.forEach([](ClassObjectIntf* o, bool member, bool) {
        if (member)
            o->deviant_markModelDestroyed();
    });
    // Then the list's count and the hold, one object at a time: the hold
    // keeps a member whole until its own entry, and an object that is only
    // listed is not visited after its count goes.
    taken.forEach([](ClassObjectIntf* o, bool member, bool listed) {
        if (listed)
            o->decRef();
        if (member)
            o->decRef();
    });
    for (DeviantImpl* d : fDeviants)
        d->valid = false;
}

char const* ModelImpl::getVexoName(bool immutable) const { return immutable ? "Q5X.ImmutableModel" : "Q5X.Model"; }

Q5X::ImmutableObject ModelImpl::getStringObject() const { return Q5X::ImmutableObject(); }
Q5X::ImmutableClass ModelImpl::getMetaClass() const { return Q5X::ImmutableClass(); }

Q5X::Model ModelImpl::getModelQ5X(Deviant d) const
{
    return Q5X::Model(const_cast<ModelImpl*>(this), d.isNull() ? Deviant(fRoot) : d);
}

} // namespace standin
