#pragma once
// The runtime's share of every state class: the model and container back
// references, the container's has-bit, the state's entries in the runtime's
// three per-state maps (external id, applied stereotypes, tool infos), and
// the operations that only identity objects serve.
//
// StateBase<Base, kSite, kContainerBit> derives from Base, which is the
// class's interface or a layer of stored fields over it. Layered outermost
// (the package's states), it puts the back references after every stored
// field, and its destructor clears the map entries and releases the
// container before those fields go; the stand-in's leaves layer it
// innermost, under their fields. The container's has-bit (a position) comes
// after the class's own has-bits, in the byte the layers share. A state is
// never counted: identities own their root states, deviants their own states
// and transaction records their snapshots.
#include <unordered_map>

#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/Values.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/deviant/StateCopy.h"
#include "kernel/deviant/StateFlags.h"
#include "kernel/identity/ObjectPool.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

template <class Base, StateSite const& kSite, unsigned kContainerBit = 0>
class StateBase : public WithStateFlags<Base> {
public:
    using ClassObjectIntf = NSInterface::ClassObjectIntf;
    static constexpr StateSite const& kStateSite = kSite;

    StateBase() = default;
    StateBase(StateBase const&) = delete;
    StateBase& operator=(StateBase const&) = delete;

    // The class's pool, shared with its identities; never destroyed, since
    // states may outlive static destruction.
    // In line at every allocation, lone or not: one guard test.
    [[gnu::always_inline]] static ObjectPool& pool()
    {
        static auto* p = new ObjectPool();
        return *p;
    }
    static void* operator new(std::size_t size) { return pool().allocateState(size); }
    static void* operator new(std::size_t size, LoneState) { return pool().allocateLoneState(size); }
    static void operator delete(void* p) noexcept { pool().releaseState(p); }
    static void operator delete(void* p, LoneState) noexcept { pool().releaseState(p); }

    // The map entries go first; then the members release the container
    // (never the model, which is not counted), and the fields below follow.
    ~StateBase() override
    {
        PerStateMaps const& maps = PerStateMaps::get();
        dropSequence(maps.stereotypes);
        eraseKey(maps.externalIds);
        dropSequence(maps.toolInfos);
    }

    // Only identities walk and destroy.
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    ImmutableObject getStringObject() const override { return {}; }
    ImmutableClass getMetaClass() const override { return {}; }
    bool hasId() const override { notHit(kSite.hasIdLine); }
    void removeId() override { notHit(kSite.removeIdLine); }
    void setId(Integer) override { notHit(kSite.setIdLine); }
    Integer getId() const override { notHit(kSite.getIdLine); }

    bool hasAppliedStereotypeInstances(Deviant d) const override
    {
        return hasElements(ClassObjectIntf::appliedStereotypeInstance_sparse(), d);
    }
    SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d) override
    {
        return SequenceOfStereotypeObject(sequenceOf<StereotypeObject>(ClassObjectIntf::appliedStereotypeInstance_sparse()),
                                          d);
    }
    bool hasExternalToolInfos(Deviant d) const override
    {
        return hasElements(ClassObjectIntf::externalToolInfo_sparse(), d);
    }
    SequenceOfExternalToolInfo getExternalToolInfos(Deviant d) override
    {
        return SequenceOfExternalToolInfo(sequenceOf<ExternalToolInfo>(ClassObjectIntf::externalToolInfo_sparse()), d);
    }

    // The target is always a model, which is never counted.
    void setModelQ5X(Deviant, Model const& model) override { fModel = model.get(); }
    Model getModelQ5X(Deviant d) const override
    {
        if (d.isNull() && fModel)
            d = fModel->getRootDeviant();
        return Model(fModel, d);
    }

    bool hasContainerQ5X(Deviant) const override { return this->flag(kContainerBit); }
    void removeContainerQ5X(Deviant) override { this->removeOptional(fContainer, kContainerBit); }
    // An empty handle clears the reference and its bit.
    void setContainerQ5X(Deviant, ClassObject const& container) override
    {
        this->storeOptional(fContainer, kContainerBit, container);
    }
    ClassObject getContainerQ5X(Deviant d) const override { return ClassObject(fContainer.get(), d); }

    // The model and container steps of a copy between two states of one
    // class: the fields themselves.
    void copyRuntimeFieldsFrom(StateBase const& from)
    {
        fModel = from.fModel;
        this->copyOptional(fContainer, kContainerBit, from, from.fContainer);
    }

    bool hasExternalId(Deviant) const override
    {
        auto const& map = ClassObjectIntf::externalId_sparse();
        return !map.empty() && map.count(key()) != 0;
    }
    void removeExternalId(Deviant) override { eraseKey(ClassObjectIntf::externalId_sparse()); }
    // An empty id removes the entry.
    void setExternalId(Deviant, String const& id) override
    {
        if (id.empty())
            eraseKey(ClassObjectIntf::externalId_sparse());
        else
            ClassObjectIntf::externalId_sparse()[key()] = id;
    }
    String getExternalId(Deviant) const override
    {
        auto const& map = ClassObjectIntf::externalId_sparse();
        auto it = map.find(key());
        return it == map.end() ? String() : it->second;
    }

private:
    using Sparse = std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>;

    [[noreturn]] static void notHit(int line) { raiseAt(kSite.source, line, "this code should not be hit"); }

    // This state's key in the runtime's maps: its class-object interface.
    ClassObjectIntf const* key() const { return primary(this); }

    // Most states have no entry in these maps, and most maps are empty: that
    // case hashes nothing (every copy and every destroyed state asks).
    template <class Map>
    void eraseKey(Map& map) const noexcept
    {
        if (!map.empty())
            map.erase(key());
    }

    bool hasElements(Sparse const& map, Deviant d) const
    {
        if (map.empty())
            return false;
        auto it = map.find(key());
        return it != map.end() && it->second && !it->second->generic_empty(d);
    }

    // The entry's sequence, made empty on first use; the entry owns it.
    template <class T>
    Generic::SequenceIntf* sequenceOf(Sparse& map)
    {
        auto it = map.find(key());
        if (it != map.end())
            return it->second;
        auto* sequence = new MultiIndexImpl<T>();
        try {
            map.emplace(key(), sequence);
        } catch (...) {
            delete sequence;
            throw;
        }
        return sequence;
    }

    void dropSequence(Sparse& map) noexcept
    {
        if (map.empty())
            return;
        auto it = map.find(key());
        if (it == map.end())
            return;
        delete it->second;
        map.erase(it);
    }

    NSInterface::ModelIntf* fModel = nullptr;
    CountedRef<ClassObjectIntf> fContainer;
};

} // namespace Q5X
