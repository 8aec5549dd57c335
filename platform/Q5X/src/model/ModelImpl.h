#pragma once
// The stand-in's model: its deviants, members, ids and object list.
#include <cstdint>
#include <vector>

#include "ObjectRegistry.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "kernel/util/SmartPtr.h"

namespace standin {

class ModelObjectView;

class ModelImpl final : public Q5X::NSInterface::ModelIntf {
public:
    explicit ModelImpl(bool rootUndoStack);
    ~ModelImpl() override;

    // Counted, but a model never deletes itself: the model list owns it.
    void incRef() override { ++fCount; }
    void decRef() override
    {
        if (fCount > 0)
            --fCount;
    }
    int numRef() const override { return fCount; }

    Q5X::Deviant getRootDeviant() const override { return Q5X::Deviant(fRoot); }
    Q5X::Deviant createDeviant(bool undoStack) override;
    void removeDeviant(Q5X::Deviant d) override;
    Q5X::Integer getNextObjectId(Q5X::Deviant d) override;
    void registerObjectId(Q5X::Deviant d, Q5X::ClassObject const& object, Q5X::Integer const& id) override;
    Q5X::ClassObject getObjectById(Q5X::Deviant d, Q5X::Integer const& id) const override;
    Q5X::SequenceOfClassObject getObjects(Q5X::Deviant d) override;
    Q5X::SequenceOfClassObject getObjectsWithoutAssociation(Q5X::Deviant d) const override;
    void destroyModel() override;
    bool isDestroyed() const override { return fDestroyed; }

    // As a class object: valid while alive, in every deviant of its own.
    void internal_unlinkReferences(Q5X::Deviant) override {}
    void internal_destroyContainment(Q5X::Deviant, bool) override {}
    void destroy(Q5X::Deviant) override { destroyModel(); }
    bool deviant_isValid(Q5X::Deviant) const override { return !fDestroyed; }
    char const* getVexoName(bool immutable) const override;
    Q5X::ImmutableObject getStringObject() const override;
    Q5X::ImmutableClass getMetaClass() const override;
    bool hasUri(Q5X::Deviant) const override { return !fUri.empty(); }
    void removeUri(Q5X::Deviant) override { fUri = Q5X::String(); }
    void setUri(Q5X::Deviant, Q5X::String const& uri) override { fUri = uri; }
    Q5X::String getUri(Q5X::Deviant) const override { return fUri; }
    bool hasModelQ5X(Q5X::Deviant) const override { return true; }
    Q5X::Model getModelQ5X(Q5X::Deviant d) const override;
    void setModelQ5X(Q5X::Deviant, Q5X::Model const&) override {}
    void removeModelQ5X(Q5X::Deviant) override {}
    void setOnlyModelQ5X(Q5X::Deviant, Q5X::Model const&) override {}
    void removeOnlyModelQ5X(Q5X::Deviant) override {}
    bool hasContainerQ5X(Q5X::Deviant) const override { return false; }
    Q5X::ClassObject getContainerQ5X(Q5X::Deviant) const override { return Q5X::ClassObject(); }
    void setContainerQ5X(Q5X::Deviant, Q5X::ClassObject const&) override {}
    void removeContainerQ5X(Q5X::Deviant) override {}
    void setOnlyContainerQ5X(Q5X::Deviant, Q5X::ClassObject const&) override {}
    void removeOnlyContainerQ5X(Q5X::Deviant) override {}
    bool hasExternalId(Q5X::Deviant) const override { return false; }
    Q5X::String getExternalId(Q5X::Deviant) const override { return Q5X::String(); }
    void setExternalId(Q5X::Deviant, Q5X::String const&) override {}
    void removeExternalId(Q5X::Deviant) override {}
    bool hasAppliedStereotypeInstances(Q5X::Deviant) const override { return false; }
    bool hasExternalToolInfos(Q5X::Deviant) const override { return false; }
    Q5X::SequenceOfClassObject getContaineeQ5Xs(Q5X::Deviant d) override;
    Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(Q5X::Deviant d) const override;

    // Membership, called through the root deviant. No counts are taken.
    void addMember(Q5X::NSInterface::ClassObjectIntf* object)
    {
        if (fDestroyed)
            raiseDestroyed(160);
        fRegistry.join(object);
    }
    void removeMember(Q5X::NSInterface::ClassObjectIntf* object) noexcept;
    bool isMember(Q5X::NSInterface::ClassObjectIntf const* object) const { return fRegistry.isMember(object); }

    // The counted object list. Entries are hidden, not dropped, while the
    // root keeps an undo stack, so that an undone destruction finds its object.
    void appendObject(Q5X::NSInterface::ClassObjectIntf* object)
    {
        if (fDestroyed)
            raiseDestroyed(178);
        if (fRegistry.list(object))
            object->incRef();
    }
    int removeObject(Q5X::Deviant d, Q5X::NSInterface::ClassObjectIntf const* object);
    void expectRemoval(Q5X::NSInterface::ClassObjectIntf const* object) const noexcept
    {
        fRegistry.prefetchEntry(object);
    }
    // The list by raw position: null where an entry is not listed.
    std::size_t rawSize() const { return fRegistry.size(); }
    Q5X::NSInterface::ClassObjectIntf* listedAt(std::size_t i) const { return fRegistry.listedAt(i); }

    // Deviants in creation order, the root first; removed ones excluded.
    void collectDeviants(std::vector<Q5X::Deviant>& out) const;

private:
    [[noreturn]] static void raiseDestroyed(int line);
    [[noreturn]] static void raiseNullRegistration();
    [[gnu::noinline]] Q5X::Integer nextFreeObjectId();
    void releaseDeviantContents(Q5X::DeviantImpl* d) noexcept;

    int fCount = 0;
    bool fDestroyed = false;
    Q5X::DeviantImpl* fRoot;
    std::vector<Q5X::DeviantImpl*> fDeviants; // every deviant ever made (removed ones are tombstones)
    int fNextDeviantId = 1;
    ObjectRegistry fRegistry;
    // Wider than an id, so that registering the largest id cannot overflow
    // it; past the largest id there is no fresh one.
    std::int64_t fNextId = 1;
    // The two views, made once: handing one out allocates nothing.
    Q5X::Generic::SmartPtr<ModelObjectView> fObjectsView;
    Q5X::Generic::SmartPtr<ModelObjectView> fContaineesView;
    Q5X::String fUri;
};

// The model that a deviant belongs to, or null.
inline ModelImpl* modelOf(Q5X::DeviantImpl const* d) { return d ? static_cast<ModelImpl*>(d->model) : nullptr; }

} // namespace standin
