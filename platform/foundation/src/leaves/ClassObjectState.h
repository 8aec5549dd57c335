#pragma once
// The runtime's fields of a leaf's state: model and container back
// references, and the entries of the runtime's per-state maps (external id,
// applied stereotypes, tool infos). A state serves only its own deviant and
// is never counted; identities own their root states, deviants the others.
#include <unordered_map>

#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/Values.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr char const* kStateSource = "Veltrane/metamodel/foundation/NSImplementation/NSDeviant/LeafState";

// Whether a back reference to target is counted: references to models never are.
inline bool countsTarget(::Q5X::NSInterface::ClassObjectIntf const* target)
{
    return target && !target->cast(::Q5X::NSInterface::ModelIntf::classInfo());
}

// Counted store of a reference into slot; nothing changes when the pointer
// is the same.
template <class T>
void replaceCounted(T*& slot, T* target)
{
    if (target == slot)
        return;
    if (countsTarget(target))
        target->incRef();
    T* old = slot;
    slot = target;
    if (countsTarget(old))
        old->decRef();
}

// Runs one step of a copy or a walker: a runtime failure ends the step only.
template <class Step>
void attempt(Step&& step)
{
    try {
        step();
    } catch (::Q5X::Exception const&) {
    }
}

// A state's sequence copied from the source's unless both hold the same.
inline void copySequence(::Q5X::SequenceRef const& target, ::Q5X::Deviant d, ::Q5X::SequenceRef const& source,
                         ::Q5X::Deviant sourceDeviant)
{
    if (!target->generic_equal(d, source.get(), sourceDeviant))
        target->generic_assign(d, source.get(), sourceDeviant);
}

template <class Intf>
class ClassObjectState : public Intf {
public:
    using ClassObjectIntf = ::Q5X::NSInterface::ClassObjectIntf;
    using Deviant = ::Q5X::Deviant;

    ClassObjectState() = default;
    ClassObjectState(ClassObjectState const&) = delete;
    ClassObjectState& operator=(ClassObjectState const&) = delete;

    ~ClassObjectState() override
    {
        dropSequence(ClassObjectIntf::appliedStereotypeInstance_sparse());
        ClassObjectIntf::externalId_sparse().erase(key());
        dropSequence(ClassObjectIntf::externalToolInfo_sparse());
        replaceCounted<ClassObjectIntf>(fContainer, nullptr);
    }

    // Only identities walk and destroy.
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    ::Q5X::ImmutableObject getStringObject() const override { return {}; }
    ::Q5X::ImmutableClass getMetaClass() const override { return {}; }
    bool hasId() const override { notHit(60); }
    void removeId() override { notHit(61); }
    void setId(::Q5X::Integer) override { notHit(62); }
    ::Q5X::Integer getId() const override { notHit(63); }

    bool hasAppliedStereotypeInstances(Deviant d) const override
    {
        return hasElements(ClassObjectIntf::appliedStereotypeInstance_sparse(), d);
    }
    ::Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d) override
    {
        return ::Q5X::SequenceOfStereotypeObject(
            sequenceOf<::Q5X::StereotypeObject>(ClassObjectIntf::appliedStereotypeInstance_sparse()), d);
    }
    bool hasExternalToolInfos(Deviant d) const override
    {
        return hasElements(ClassObjectIntf::externalToolInfo_sparse(), d);
    }
    ::Q5X::SequenceOfExternalToolInfo getExternalToolInfos(Deviant d) override
    {
        return ::Q5X::SequenceOfExternalToolInfo(
            sequenceOf<::Q5X::ExternalToolInfo>(ClassObjectIntf::externalToolInfo_sparse()), d);
    }

    // The model is never counted.
    void setModelQ5X(Deviant, ::Q5X::Model const& model) override { fModel = model.get(); }
    ::Q5X::Model getModelQ5X(Deviant d) const override
    {
        if (d.isNull() && fModel)
            d = fModel->getRootDeviant();
        return ::Q5X::Model(fModel, d);
    }

    bool hasContainerQ5X(Deviant) const override { return fHasContainer; }
    void removeContainerQ5X(Deviant) override
    {
        fHasContainer = false;
        replaceCounted<ClassObjectIntf>(fContainer, nullptr);
    }
    void setContainerQ5X(Deviant, ::Q5X::ClassObject const& container) override
    {
        replaceCounted(fContainer, container.get());
        fHasContainer = fContainer != nullptr;
    }
    ::Q5X::ClassObject getContainerQ5X(Deviant d) const override { return ::Q5X::ClassObject(fContainer, d); }

    bool hasExternalId(Deviant) const override { return ClassObjectIntf::externalId_sparse().count(key()) != 0; }
    void removeExternalId(Deviant) override { ClassObjectIntf::externalId_sparse().erase(key()); }
    void setExternalId(Deviant, ::Q5X::String const& id) override
    {
        if (id.empty())
            ClassObjectIntf::externalId_sparse().erase(key());
        else
            ClassObjectIntf::externalId_sparse()[key()] = id;
    }
    ::Q5X::String getExternalId(Deviant) const override
    {
        auto const& map = ClassObjectIntf::externalId_sparse();
        auto it = map.find(key());
        return it == map.end() ? ::Q5X::String() : it->second;
    }

protected:
    // The source of a copy as this level. The deviation table copies only
    // states of one class, so a miss is an internal failure.
    static Intf* sourceOf(::Q5X::NSInterface::ObjectIntf* source)
    {
        void* typed = source ? source->cast(Intf::classInfo()) : nullptr;
        if (!typed)
            ::Q5X::raiseAt(kStateSource, 120, "Internal Error");
        return static_cast<Intf*>(typed);
    }

    // The runtime's steps of a copy, after the class's own.
    void copyRuntimeFields(Deviant d, ClassObjectIntf* source, Deviant sourceDeviant)
    {
        attempt([&] { copyOptionalSequence(d, source, sourceDeviant, &ClassObjectIntf::hasAppliedStereotypeInstances,
                                           &ClassObjectIntf::getAppliedStereotypeInstances); });
        attempt([&] {
            ::Q5X::Model model = source->getModelQ5X(sourceDeviant);
            model.setDeviant(d);
            if (model.get() != fModel)
                this->setModelQ5X(d, model);
        });
        attempt([&] {
            if (!source->hasContainerQ5X(sourceDeviant)) {
                this->removeContainerQ5X(d);
                return;
            }
            ::Q5X::ClassObject container = source->getContainerQ5X(sourceDeviant);
            container.setDeviant(d);
            if (!fHasContainer || container.get() != fContainer)
                this->setContainerQ5X(d, container);
        });
        attempt([&] {
            if (!source->hasExternalId(sourceDeviant)) {
                this->removeExternalId(d);
                return;
            }
            ::Q5X::String const id = source->getExternalId(sourceDeviant);
            if (!this->hasExternalId(d) || this->getExternalId(d) != id)
                this->setExternalId(d, id);
        });
        attempt([&] { copyOptionalSequence(d, source, sourceDeviant, &ClassObjectIntf::hasExternalToolInfos,
                                           &ClassObjectIntf::getExternalToolInfos); });
    }

private:
    using Sparse = std::unordered_map<ClassObjectIntf const*, ::Q5X::Generic::SequenceIntf*>;

    [[noreturn]] static void notHit(int line) { ::Q5X::raiseAt(kStateSource, line, "this code should not be hit"); }

    // The key of this state in the runtime's maps: its class-object record.
    ClassObjectIntf const* key() const { return this; }

    bool hasElements(Sparse const& map, Deviant d) const
    {
        auto it = map.find(key());
        return it != map.end() && it->second && !it->second->generic_empty(d);
    }

    template <class T>
    ::Q5X::Generic::SequenceIntf* sequenceOf(Sparse& map)
    {
        auto it = map.find(key());
        if (it != map.end())
            return it->second;
        auto* sequence = new ::Q5X::MultiIndexImpl<T>();
        map.emplace(key(), sequence);
        return sequence;
    }

    void dropSequence(Sparse& map) noexcept
    {
        auto it = map.find(key());
        if (it == map.end())
            return;
        delete it->second;
        map.erase(it);
    }

    template <class Has, class Get>
    void copyOptionalSequence(Deviant d, ClassObjectIntf* source, Deviant sourceDeviant, Has has, Get get)
    {
        if ((source->*has)(sourceDeviant)) {
            copySequence((this->*get)(d), d, (source->*get)(sourceDeviant), sourceDeviant);
        } else if ((this->*has)(d)) {
            (this->*get)(d).clear();
        }
    }

    ::Q5X::NSInterface::ModelIntf* fModel = nullptr;
    ClassObjectIntf* fContainer = nullptr;
    bool fHasContainer = false;
};

} // namespace Veltrane::metamodel::foundation::detail
