#pragma once
// The identity of an object: the thing clients and the runtime hold counted
// pointers to. It keeps the object's deviation table (the root state and the
// root deviant), its id and its count, and holds no property value: every
// level's read/write pair hands out the state of the asked deviant, where
// the interface bodies find the values. It tears the object down with the
// two destroy walkers.
//
// Self is the concrete identity class. It gives
//   kClassName, kValueName, kImmutableValueName   its name and the dotted
//                                                 names of its value classes
//   kIdentitySite                                 where its checks report
//   metaClass()                                   its metaclass
// and may hide the walker steps of its own properties:
//   unlinkContainedSteps(d, w)    unlink what its containments hold
//                                 (unlinkEach, unlinkContained)
//   unlinkReferenceSteps(d, w)    drop its references and their records
//   collectContainedSteps(d, l)   move its contained objects into l
//   collectTrailingSteps(d, l)    the same, after comments and stereotypes
// The owned comments' steps are the frame's for classes with the
// foundation's Element level, the client-dependency step for those with
// NamedElement.
// A contained object that another valid container holds in d is only let
// go of by both walkers, never unlinked or destroyed (heldElsewhere): the
// setters adopt a child without taking it from its old owner.
// State is its state class (State::Interface the class's interface,
// State::kStateSite where the state's checks report). The read/write pairs
// of the interface's levels come from its chain (LevelPairs.h); levels of an
// interface without one (the stand-in's) write theirs with Q5X_STATE_PAIR.
#include <cstring>
#include <new>
#include <typeinfo>
#include <vector>

#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/foundation/NamedElementSteps.h"
#include "kernel/identity/DeviationOwner.h"
#include "kernel/identity/LevelPairs.h"
#include "kernel/identity/ObjectPool.h"
#include "kernel/identity/WalkerSteps.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

// Where an identity class's checks report.
struct IdentitySite {
    char const* source;
    int decRefLine;
};

// A release without a count, reported where Self's checks report.
template <class Self>
struct IdentityRelease {
    static void raise()
    {
        raiseAt(Self::kIdentitySite.source, Self::kIdentitySite.decRefLine,
                "Decrementing the ref count of a ref with count already 0");
    }
};

template <class Self, class State>
class IdentityObject
    : public detail::PairsOf<DeviationOwner<typename State::Interface, State, IdentityRelease<Self>>,
                             typename State::Interface>::type {
    using Owner = DeviationOwner<typename State::Interface, State, IdentityRelease<Self>>;
    using Pairs = typename detail::PairsOf<Owner, typename State::Interface>::type;

public:
    using Interface = typename State::Interface;
    using StateClass = State;
    using ObjectIntf = NSInterface::ObjectIntf;
    using ClassObjectIntf = NSInterface::ClassObjectIntf;
    using Owner::deviant_isValid;
    using Owner::internal_destroyDeviation;

    IdentityObject() = default;

    ~IdentityObject() override { this->releaseStates(); }

    // From the class's pool, with room for the state made next beside it.
    static void* operator new(std::size_t size)
    {
        static_assert(std::is_polymorphic_v<State>, "the pool tells a part in use by its vtable pointer");
        return State::pool().allocateIdentity(size, sizeof(State), alignof(State));
    }
    static void operator delete(void* p) noexcept { State::pool().releaseIdentity(p); }

    char const* getVexoName(bool immutable) const override
    {
        return immutable ? Self::kImmutableValueName : Self::kValueName;
    }
    ImmutableObject getStringObject() const override { return String(); }
    ImmutableClass getMetaClass() const override { return Self::metaClass(); }

    // The runtime's access to the id; the package never calls these.
    bool hasId() const override { return true; }
    void removeId() override { fId = Integer(); }
    void setId(Integer id) override { fId = id.value(); }
    Integer getId() const override { return fId; }

    using Pairs::getReadDeviantI;
    using Pairs::getWriteDeviantI;
    // Final, so that setModelOfNew may take its steps without asking it.
    ClassObjectIntf* getWriteDeviantI(Deviant d, ClassObjectIntf const* level) const final
    {
        return Owner::getWriteDeviantI(d, level);
    }

    // self as this class's identity, or null for anything else implementing
    // the interface (a state, a test's object). Self is final, so its vtable
    // is the one answer: self's vtable pointer, which the call on self has
    // just read, compared with the one noted for Self. An interface body
    // that has it reaches the table without the level pair's virtual call.
    static Self const* exactly(Interface const* self) noexcept
    {
        return startsExactly(self) ? static_cast<Self const*>(self) : nullptr;
    }
    // Whether the object p is part of is one of this class.
    template <class P>
    static bool isExactly(P const* p) noexcept
    {
        return &typeid(*p) == &typeid(Self);
    }
    // The same for a p at the start of its object (on its primary chain),
    // without the type's lookup: its vtable pointer is Self's. Until this
    // library has noted Self's (at the first attach), nothing is, and the
    // caller takes its slower way, which answers the same.
    template <class P>
    static bool startsExactly(P const* p) noexcept
    {
        return vtableOf(p) == sVtable;
    }

    // Whether the root's own access d is served by the root state in the room
    // behind this identity, where the pool puts the state made next after
    // it; then state is that state. Its address comes from this, and the
    // table's pointer is only compared with it: so the state's read need not
    // wait for the identity's line.
    [[gnu::always_inline]] bool rootStateBehind(Deviant d, State*& state) const noexcept
    {
        char* room = reinterpret_cast<char*>(const_cast<Self*>(static_cast<Self const*>(this))) +
                     ObjectPool::stateOffset(sizeof(Self), alignof(State));
        if (!fDeviations.servesRootAt(d, room))
            return false;
        // Equal addresses: the compiler must not take the table's pointer for
        // this one, which would make the read wait for it again.
        __asm__("" : "+r"(room));
        state = std::launder(reinterpret_cast<State*>(room));
        return true;
    }

    // The state factories: the root's, then every other deviant's.
    static State* createRootDeviation(Deviant d)
    {
        if (d.getDeviantId() != 0)
            Q5X_FAIL_AT(State::kStateSite.source, State::kStateSite.rootFactoryLine,
                        "no root deviant passed to %s::createRootDeviation", Self::kClassName);
        return new State();
    }
    // A root's is a lone state: see ObjectPool.
    static State* createDeviation(Deviant d)
    {
        return d.getDeviantId() == 0 ? new (kLoneState) State() : new State();
    }

    // Nothing is caught here; the walkers catch what they catch. Like the
    // walkers, it acts on the effective deviant: through another model's
    // deviant, on the object's root.
    void destroy(Deviant d) override
    {
        expectRemoval();
        d = fDeviations.actingDeviant(d);
        if (DeviantAssertions::sAssertionsEnabled)
            d.internal_assertWritable(primary(this));
        if (!deviant_isValid(d))
            return;
        this->internal_unlinkReferences(d);
        this->internal_destroyContainment(d, true);
    }

    // An object that a containment cycle reaches again while it unlinks in
    // d returns at once: it is never walked twice.
    void internal_unlinkReferences(Deviant d) override
    {
        d = fDeviations.actingDeviant(d);
        if (!deviant_isValid(d) || unlinkingIn(d))
            return;
        UnlinkingScope const scope(*this, d);
        State* w = writeState(d);
        self().unlinkContainedSteps(d, w);
        if constexpr (std::is_base_of_v<ElementIntf, Interface>)
            attempt([&] {
                auto const comments = w->getOwnedComments(d);
                if (!comments.empty())
                    unlinkEach(comments, d, classObjectSelf());
            });
        attempt([&] {
            if (w->hasAppliedStereotypeInstances(d))
                unlinkEach(w->getAppliedStereotypeInstances(d), d, classObjectSelf());
        });
        self().unlinkReferenceSteps(d, w);
        unlinkNamedElementSteps<Interface>(this, w, d);
    }

    void internal_destroyContainment(Deviant d, bool removeFromContainer) override
    {
        // A contained object's destroy starts here; a destroy() has asked.
        if (!removeFromContainer)
            expectRemoval();
        d = fDeviations.actingDeviant(d);
        if (!deviant_isValid(d))
            return;
        std::vector<ClassObject> children;
        self().collectContainedSteps(d, children);
        if constexpr (std::is_base_of_v<ElementIntf, Interface>)
            attempt([&] {
                collectStoredAndClear(children, readState(d)->getOwnedComments(d),
                                      [&] { return writeState(d)->getOwnedComments(d); });
            });
        attempt([&] {
            if (readState(d)->hasAppliedStereotypeInstances(d))
                collectAndClear(children, this->getAppliedStereotypeInstancesWithoutAssociation(d));
        });
        self().collectTrailingSteps(d, children);
        ClassObjectIntf const* const me = children.empty() ? nullptr : classObjectSelf();
        for (ClassObject const& child : children) {
            if (child.isValid())
                attempt([&] {
                    if (!heldElsewhere(child, d, me))
                        child->internal_destroyContainment(d, false);
                });
        }
        // A cycle of containment has destroyed this object through a child.
        if (!deviant_isValid(d))
            return;
        detach(d, removeFromContainer);
        attempt([&] {
            writeState(d)->destroy(d);
            if (deviant_isValid(d))
                internal_destroyDeviation(d);
        });
    }

    // The steps of a creation: join the model through its root deviant, and
    // leave it again, with no state left in d, when a later step fails.
    void attach(Deviant root)
    {
        sVtable = vtableOf(static_cast<Self const*>(this));
        fDeviations.setRootDeviant(root);
        root.addObjectToModel(primary(this));
    }
    // A creation's model step: the object's setModelQ5X. Where Self keeps
    // the runtime's body (the class-object level's write state, then its
    // setModelQ5X), the same steps with the classes known, without a virtual
    // call.
    void setModelOfNew(Deviant d, Model const& model)
    {
        if constexpr (std::is_same_v<decltype(&Self::setModelQ5X), decltype(&ClassObjectIntf::setModelQ5X)>)
            fDeviations.getWriteState(d)->setModelQ5X(d, model);
        else
            self().setModelQ5X(d, model);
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
        root.removeObjectFromModel(primary(this));
        fDeviations.setRootDeviant(Deviant());
    }

protected:
    using ElementIntf = ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;

    State* readState(Deviant d) const { return fDeviations.getReadState(d); }
    State* writeState(Deviant d) const { return fDeviations.getWriteState(d); }

    // This object as the class object its children name as their container.
    ClassObjectIntf const* classObjectSelf() const
    {
        return static_cast<ClassObjectIntf const*>(this->cast(ClassObjectIntf::classInfo()));
    }

    // The class's own walker steps; none by default.
    void unlinkContainedSteps(Deviant, State*) {}
    void unlinkReferenceSteps(Deviant, State*) {}
    void collectContainedSteps(Deviant, std::vector<ClassObject>&) {}
    // Contained objects collected after the comments and stereotypes.
    void collectTrailingSteps(Deviant, std::vector<ClassObject>&) {}

private:
    Self& self() { return static_cast<Self&>(*this); }

    // The running unlink calls of this thread, innermost first: one entry on
    // the walker's stack per call. The object's own mark says whether it has
    // one, so that only an object reached again searches the stack, and no
    // identity carries a pointer for a walk that rarely runs.
    struct Unlinking {
        IdentityObject const* object;
        Deviant d;
        Unlinking const* outer;
    };
    static Unlinking const*& unlinkingTop() noexcept
    {
        static thread_local Unlinking const* top = nullptr;
        return top;
    }
    class UnlinkingScope {
    public:
        UnlinkingScope(IdentityObject& object, Deviant d)
            : fMark(object.fUnlinkMark), fWasMarked(object.fUnlinkMark), fEntry{&object, d, unlinkingTop()}
        {
            unlinkingTop() = &fEntry;
            fMark = 1;
        }
        ~UnlinkingScope()
        {
            unlinkingTop() = fEntry.outer;
            fMark = fWasMarked;
        }
        UnlinkingScope(UnlinkingScope const&) = delete;
        UnlinkingScope& operator=(UnlinkingScope const&) = delete;

    private:
        std::uint8_t& fMark;
        std::uint8_t const fWasMarked;
        Unlinking const fEntry;
    };
    bool unlinkingIn(Deviant d) const
    {
        if (this->fUnlinkMark == 0)
            return false;
        for (Unlinking const* u = unlinkingTop(); u; u = u->outer) {
            if (u->object == this && u->d == d)
                return true;
        }
        return false;
    }

    // The walkers run before the detach leaves the model's object sequence:
    // the model fetches this object's entry meanwhile, so that in a large
    // model its miss does not add to theirs.
    void expectRemoval() const noexcept { fDeviations.getRootDeviant().expectObjectRemoval(primary(this)); }

    // This object as the runtime's class object in d, made from its own
    // value handle.
    ClassObject asClassObject(Deviant d) { return convertHandle<ClassObject>(this->This(d)); }

    // Not guarded: a failure here passes to the caller.
    void detach(Deviant d, bool removeFromContainer)
    {
        State* w = writeState(d);
        ClassObject const me = asClassObject(d);
        if (removeFromContainer) {
            ClassObject const container = w->getContainerQ5X(d);
            if (container.isValid()) {
                container->getContaineeQ5XsWithoutAssociation(d).remove(me);
                d.removeReferred(container.getDeviant(), &ClassObjectIntf::sIntrospectiveMethods, kContainerId);
                w->setContainerQ5X(d, ClassObject());
            }
        } else {
            w->setContainerQ5X(d, ClassObject());
        }
        Model const model = this->getModelQ5X(d);
        model->getObjectsWithoutAssociation(d).remove(me);
    }

    // The runtime class object's container property.
    static constexpr unsigned kContainerId = 3;

    template <class P>
    static void const* vtableOf(P const* p) noexcept
    {
        void const* vtable;
        std::memcpy(&vtable, static_cast<void const*>(p), sizeof vtable);
        return vtable;
    }
    // Self's vtable pointer, once an object of it was made whole. Hidden:
    // read without the GOT's load; each library notes its own.
    [[gnu::visibility("hidden")]] static inline void const* sVtable = nullptr;

    using Owner::fDeviations;
    // A factory is never registered under an id: its id stays the default.
    Integer fId = std::is_base_of_v<NSInterface::FactoryObjectIntf, Interface> ? Integer() : Integer(-1);
};

// A state that a level's pair of an identity answered, as the final state
// class. The pairs answer only the class's own states (the deviation table
// holds nothing else), so an accessor called on the result is a direct call,
// one virtual call fewer per property access.
template <class State, class Level>
State const* asState(Level const* state)
{
    return static_cast<State const*>(state);
}
template <class State, class Level>
State* asState(Level* state)
{
    return static_cast<State*>(state);
}

} // namespace Q5X

// The read/write pair of one level of an interface that names no chain: the
// state of the asked deviant, seen as that level.
// Levels the object holds twice (below a second base) are reached through
// its primary chain, the second base's own levels directly.
#define Q5X_STATE_PAIR(Level)                                                                              \
    Level const* getReadDeviantI(::Q5X::Deviant d, Level const*) const override                             \
    {                                                                                                      \
        return ::Q5X::asLevel<Level const>(this->readState(d));                                            \
    }                                                                                                      \
    Level* getWriteDeviantI(::Q5X::Deviant d, Level const*) const override                                  \
    {                                                                                                      \
        return ::Q5X::asLevel<Level>(this->writeState(d));                                                 \
    }
