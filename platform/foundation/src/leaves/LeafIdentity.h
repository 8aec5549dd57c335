#pragma once
// The identity of a leaf object: its deviation table, its id and its count.
// It holds no value: every level's read/write pair hands out the state of
// the asked deviant, where the interface bodies find the values. Its unlink
// walker does nothing: the leaves keep no links of their own to drop. Self
// is the concrete identity (names and the children of its own properties),
// State its state class.
#include <type_traits>
#include <vector>

#include "ClassObjectState.h"
#include "LeafFaults.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "kernel/deviant/Deviations.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr char const* kIdentitySource = "Veltrane/metamodel/foundation/NSImplementation/LeafImpl";

// Moves a containment's elements into the list of children to destroy and
// empties it (one end only).
template <class X>
void collectAndClear(std::vector<::Q5X::ClassObject>& children, ::Q5X::ImmutableSequence<X> const& sequence)
{
    for (X const& element : sequence)
        children.emplace_back(element);
    sequence.clear();
}

template <class Self, class State>
class LeafIdentity : public State::Interface, public LeafFaults {
public:
    using Interface = typename State::Interface;
    using Deviant = ::Q5X::Deviant;
    using ObjectIntf = ::Q5X::NSInterface::ObjectIntf;
    using ClassObjectIntf = ::Q5X::NSInterface::ClassObjectIntf;

    LeafIdentity() : fDeviations(this) {}
    LeafIdentity(LeafIdentity const&) = delete;
    LeafIdentity& operator=(LeafIdentity const&) = delete;

    // A release from the model's side cannot bring the count to 0 here.
    ~LeafIdentity() override
    {
        ++fCount;
        fDeviations.release();
        --fCount;
    }

    void incRef() override { ++fCount; }
    void decRef() override
    {
        if (fCount <= 0)
            ::Q5X::raiseAt(kIdentitySource, 70, "Decrementing the ref count of a ref with count already 0");
        if (--fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    bool deviant_isValid(Deviant d) const override { return fDeviations.deviant_isValid(d); }
    void deviant_destroyState(ObjectIntf* state) override { fDeviations.deviant_destroyState(state); }
    void deviant_markModelDestroyed() override { fDeviations.deviant_markModelDestroyed(); }
    void deviant_commitTransientState(Deviant d) override { fDeviations.deviant_commitTransientState(d); }
    ObjectIntf* deviant_getCopyOfDeviation(Deviant d) override { return fDeviations.deviant_getCopyOfDeviation(d); }
    ObjectIntf* internal_getDeviation(Deviant d) override { return fDeviations.internal_getDeviation(d); }
    void internal_setDeviation(Deviant d, ObjectIntf* state) override { fDeviations.internal_setDeviation(d, state); }
    ObjectIntf* internal_createDeviation(Deviant d) override { return fDeviations.internal_createDeviation(d); }
    void internal_destroyDeviation(Deviant d) override { fDeviations.internal_destroyDeviation(d); }
    Deviant getRootDeviant() const override { return fDeviations.getRootDeviant(); }

    char const* getVexoName(bool immutable) const override
    {
        return immutable ? Self::kImmutableValueName : Self::kValueName;
    }
    ::Q5X::ImmutableObject getStringObject() const override { return ::Q5X::String(); }
    // The foundation publishes no metaclasses.
    ::Q5X::ImmutableClass getMetaClass() const override { return {}; }

    bool hasId() const override { return true; }
    void removeId() override { fId = ::Q5X::Integer(); }
    void setId(::Q5X::Integer id) override { fId = id; }
    ::Q5X::Integer getId() const override { return fId; }

    using Interface::getReadDeviantI;
    using Interface::getWriteDeviantI;
    ObjectIntf const* getReadDeviantI(Deviant d, ObjectIntf const*) const override { return readState(d); }
    ObjectIntf* getWriteDeviantI(Deviant d, ObjectIntf const*) const override { return writeState(d); }
    ClassObjectIntf const* getReadDeviantI(Deviant d, ClassObjectIntf const*) const override { return readState(d); }
    ClassObjectIntf* getWriteDeviantI(Deviant d, ClassObjectIntf const*) const override { return writeState(d); }
    NSInterface::ElementIntf const* getReadDeviantI(Deviant d, NSInterface::ElementIntf const*) const override
    {
        return readState(d);
    }
    NSInterface::ElementIntf* getWriteDeviantI(Deviant d, NSInterface::ElementIntf const*) const override
    {
        return writeState(d);
    }

    static State* createRootDeviation(Deviant d)
    {
        if (d.getDeviantId() != 0)
            ::Q5X::raiseAt(kIdentitySource, 120, Self::kRootFactoryMessage);
        return new State();
    }
    static State* createDeviation(Deviant) { return new State(); }

    void destroy(Deviant d) override
    {
        if (Deviant::sAssertionsEnabled)
            d.internal_assertWritable(this);
        if (!deviant_isValid(d))
            return;
        this->internal_unlinkReferences(d);
        this->internal_destroyContainment(d, true);
    }

    void internal_unlinkReferences(Deviant d) override
    {
        if (deviant_isValid(d))
            failIfAsked(::standin::LeafWalker::Unlink);
    }

    void internal_destroyContainment(Deviant d, bool removeFromContainer) override
    {
        if (!deviant_isValid(d))
            return;
        failIfAsked(::standin::LeafWalker::DestroyContainment);
        std::vector<::Q5X::ClassObject> children;
        self().collectOwnChildren(d, children);
        attempt([&] { collectAndClear(children, this->getOwnedCommentsWithoutAssociation(d)); });
        attempt([&] {
            if (readState(d)->hasAppliedStereotypeInstances(d))
                collectAndClear(children, this->getAppliedStereotypeInstancesWithoutAssociation(d));
        });
        for (::Q5X::ClassObject const& child : children) {
            if (child.isValid())
                attempt([&] { child->internal_destroyContainment(d, false); });
        }
        detach(d, removeFromContainer);
        attempt([&] {
            writeState(d)->destroy(d);
            if (deviant_isValid(d))
                internal_destroyDeviation(d);
        });
    }

    // The steps of a creation: join the model through its root deviant, and
    // leave it again when a later step fails.
    void attach(Deviant root)
    {
        fDeviations.setRootDeviant(root);
        root.addObjectToModel(this);
    }
    void abandon(Deviant d) noexcept
    {
        Deviant const root = fDeviations.getRootDeviant();
        try {
            ObjectIntf* state = fDeviations.getState(d);
            fDeviations.setState(d, nullptr);
            fDeviations.destroyState(state);
        } catch (...) {
        }
        root.removeObjectFromModel(this);
        fDeviations.setRootDeviant(Deviant());
    }

protected:
    State* readState(Deviant d) const { return fDeviations.getReadState(d); }
    State* writeState(Deviant d) const { return const_cast<::Q5X::Deviations<State>&>(fDeviations).getWriteState(d); }

    // The children of a leaf's own containments; none by default.
    void collectOwnChildren(Deviant, std::vector<::Q5X::ClassObject>&) {}

private:
    Self& self() { return static_cast<Self&>(*this); }

    // Not guarded: a failure here passes to the caller.
    void detach(Deviant d, bool removeFromContainer)
    {
        State* w = writeState(d);
        ::Q5X::ClassObject const me(this, d);
        if (removeFromContainer) {
            ::Q5X::ClassObject const container = w->getContainerQ5X(d);
            if (container.isValid()) {
                container->getContaineeQ5XsWithoutAssociation(d).remove(me);
                d.removeReferred(container.getDeviant(), &ClassObjectIntf::sIntrospectiveMethods, kContainerId);
                w->setContainerQ5X(d, ::Q5X::ClassObject());
            }
        } else {
            w->setContainerQ5X(d, ::Q5X::ClassObject());
        }
        ::Q5X::Model const model = this->getModelQ5X(d);
        model->getObjects(d).remove(me);
    }

    static constexpr unsigned kContainerId = 3;

    ::Q5X::Deviations<State> fDeviations;
    ::Q5X::Integer fId = -1;
    int fCount = 0;
};

// The pair of one further level of a leaf's chain.
#define VELTRANE_FOUNDATION_LEAF_PAIR(Level)                                                          \
    Level const* getReadDeviantI(::Q5X::Deviant d, Level const*) const override { return readState(d); } \
    Level* getWriteDeviantI(::Q5X::Deviant d, Level const*) const override { return writeState(d); }

} // namespace Veltrane::metamodel::foundation::detail
