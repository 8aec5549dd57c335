#pragma once
// The per-object deviation table: which state serves an access through a
// deviant, copy-on-write on a deviant's first write, one undo snapshot per
// object, deviant and transaction, and the root commit walk that keeps the
// other deviants seeing the root's state from before a change.
//
// S is the state class. It names its identity class (S::Identity, with the
// factories createDeviation and createRootDeviation, the root's for the
// first state of the root and the ordinary one for every other state and
// copy) and its class interface (S::Interface). A state class without a
// root factory says so (static constexpr bool kRootFactory = false): its
// root's first state then comes from createDeviation too. The table hands
// states to the runtime as their primary object interface and turns what
// comes back into S by static casts through S's anchor; it keeps only
// states of S.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/util/PrimaryChain.h"
#include "kernel/util/SlowPath.h"

namespace Q5X {

namespace detail {
// Whether S's root gets its first state from the root factory.
template <class S, class = void>
struct HasRootFactory : std::true_type {};
template <class S>
struct HasRootFactory<S, std::void_t<decltype(S::kRootFactory)>> : std::bool_constant<S::kRootFactory> {};
} // namespace detail

template <class S>
class Deviations {
public:
    using State = S;
    using Interface = typename S::Interface;
    using Identity = typename S::Identity;
    using ObjectIntf = NSInterface::ObjectIntf;
    // The class through which a state and its primary object interface
    // convert into each other by static casts.
    using Anchor = PrimaryAnchorOf<S>;

    // The table lives inside its owner, the identity object, at the same
    // place in every owner of one state class; so the owner is found from
    // the table's own address and no field holds it (an identity is a field
    // smaller, and a read touches one cache line of its cell).
    // The owner's snapshot mark is found the same way.
    Deviations(NSInterface::ClassObjectIntf* owner, std::uint32_t const* mark)
    {
        std::ptrdiff_t const ownerOffset = reinterpret_cast<char const*>(this) - reinterpret_cast<char const*>(owner);
        std::ptrdiff_t const markOffset = reinterpret_cast<char const*>(mark) - reinterpret_cast<char const*>(this);
        if (sOwnerOffset != ownerOffset || sMarkOffset != markOffset) [[unlikely]]
            noteOffsets(ownerOffset, markOffset);
    }
    Deviations(Deviations const&) = delete;
    Deviations& operator=(Deviations const&) = delete;

    // --- state values ---

    static void destroyState(ObjectIntf* s)
    {
        if (Deviant::isRealState(s))
            delete s;
    }
    // A state made here that the runtime does not hold yet: freed when the
    // call that hands it over fails. Null and markers pass through.
    struct StateDeleter {
        void operator()(ObjectIntf* s) const noexcept { destroyState(s); }
    };
    using NewState = std::unique_ptr<ObjectIntf, StateDeleter>;
    // The state as the runtime holds it: its primary object interface.
    // The anchor lies on the primary chain, so this is the start address that
    // the cooperative cast to the object interface answers too; no lookup.
    static ObjectIntf* asDeviantImpl(S* s) { return static_cast<ObjectIntf*>(static_cast<Anchor*>(s)); }
    // A real state as the state class. The table keeps every state in the
    // form it hands to the runtime, so what comes back is already that form.
    static S* stateOf(ObjectIntf* s)
    {
        return Deviant::isRealState(s) ? static_cast<S*>(static_cast<Anchor*>(s)) : nullptr;
    }

    ObjectIntf* getState(Deviant d) const
    {
        return d.getDeviantId() == 0 ? fRootState : d.getStateOfObject(owner());
    }
    S* getDeviantImpl(Deviant d) const { return stateOf(getState(d)); }

    void setState(Deviant d, ObjectIntf* s)
    {
        if (d.getDeviantId() == 0)
            fRootState = s;
        else
            d.setStateOfObject(owner(), s);
    }

    // --- access ---

    void checkAccess(Deviant d) const
    {
        if (fRootState == Deviant::ModelDestroyed)
            raiseAt(kSource, 412, "object accessed after its model has been destroyed");
        if (!d.isValid())
            raiseAt(kSource, 415, "object accessed after its deviant has been removed");
    }

    Deviant effectiveDeviant(Deviant d) const
    {
        Deviant const r = fRootDeviant;
        if (r.isNull() || r.getDeviantId() != 0) {
            LocalAsserter site{kSource, 216, ""};
            site = Asserter::Make<Exception>(false, "Internal assertion without a message detected! Please fix me asap");
        }
        if (d == r)
            return r;
        if (d.getRootDeviant() == r)
            return d;
        return r;
    }

    // The deviant that a change asked through d acts on: the effective one.
    // A null or removed d, or an object without a model, stays as it is, so
    // that the change fails there as it would.
    Deviant actingDeviant(Deviant d) const
    {
        if (fRootDeviant.isNull() || !d.isValid())
            return d;
        Deviant const acting = effectiveDeviant(d);
        if (acting != d)
            checkForeignChange(d, acting);
        return acting;
    }

    // A change through another model's deviant inside a transaction there
    // must belong to a transaction of the deviant it acts on, whose abort
    // takes it back: the other model's abort never could.
    static void checkForeignChange(Deviant asked, Deviant acting)
    {
        if (asked.isWithinTransaction() && !acting.isWithinTransaction())
            raiseAt(kSource, 226, "change through another model's deviant inside its transaction, "
                                  "while the object's own deviant has none");
    }

    // What d shows when it holds no state of its own: the root's snapshot of
    // the current transaction, else the root state.
    ObjectIntf* getFallbackState(Deviant d) const
    {
        ObjectIntf* saved = d.getRootDeviant().getSavedOldStateOfObject(owner());
        return saved ? saved : fRootState;
    }

    // Access to the root's own state through the root, the common case, is
    // answered inline with the checks that the full paths below would make;
    // everything else takes them. The root deviant is only ever set from a
    // model's root (its id is 0), so d's id needs no test here; and a root
    // stays valid while an object holds it (a model's destruction clears
    // every member's root deviant before it invalidates the root), so the
    // deviant's own line is not read either.
    bool servesRootInline(Deviant d) const
    {
        return d == fRootDeviant && !d.isNull() && Deviant::isRealState(fRootState);
    }

    // Never answers null or a marker: what is not there raises.
    S* getReadState(Deviant d) const
    {
        if (servesRootInline(d))
            return stateOf(fRootState);
        return readStateThroughChecks(d);
    }

    [[gnu::always_inline]] S* getWriteState(Deviant d)
    {
        if (servesRootInline(d) && rootWritable(d)) {
            saveOldStateForUndo(d, fRootState);
            return stateOf(fRootState);
        }
        return writeStateThroughChecks(d);
    }

    // The root's own access, as servesRootInline, where the root state is the
    // one at here: a real state, since no marker lies at an object's address.
    // Its caller computes here from its own address, so the table's pointer
    // is only compared and a read of the state need not wait for it.
    bool servesRootAt(Deviant d, void const* here) const
    {
        return d == fRootDeviant && !d.isNull() && static_cast<void const*>(fRootState) == here;
    }

    // Whether a write through the root's own access d changes the root state
    // in place and saves nothing first: the root is writable and no undo
    // snapshot is due, or the open transaction holds this object's already.
    // Otherwise the write takes getWriteState's full steps. Mostly the root
    // is neither read-only nor kept with undo: one test of the two flags
    // (adjacent bytes, which the compiler reads as one word) answers it.
    bool writesRootInPlace(Deviant d) const
    {
        DeviantImpl const* const root = d.impl();
        if (((unsigned{root->undoStack} << 8) | unsigned{root->readOnly}) == 0) [[likely]]
            return true;
        return rootWritable(d) && (!(d.hasUndoStack() && d.isWithinTransaction()) || holdsSnapshot(d));
    }
    // Whether the root's own access d may write; the deviant's flag first, on
    // a line the access has at hand, the assertions' switch only for a
    // read-only root.
    static bool rootWritable(Deviant d) { return !d.impl()->readOnly || !DeviantAssertions::sAssertionsEnabled; }

    // A valid child of the object's own model is answered by one lookup in
    // its table: the state it holds, or, without one and while the root has
    // no open transaction, the root's. The root's own access, asked here
    // after a test that did not find the root state where it is usually
    // made, is answered next. Whatever else it meets (a marker, an open root
    // transaction, another model's deviant) takes the checks.
    Q5X_SLOW_PATH S* readStateThroughChecks(Deviant d) const { return readStateChildFirst(d); }
    // The same steps in line, for a caller that is out of line itself (a
    // field's read): a child's read then makes one call less.
    [[gnu::always_inline]] S* readStateChildFirst(Deviant d) const
    {
        DeviantImpl const* const child = d.impl();
        if (child && child->root == fRootDeviant.impl() && child->id != 0 && child->valid) {
            ObjectIntf* const* held = child->states.find(owner());
            ObjectIntf* const s = held ? *held : child->root->record ? nullptr : fRootState;
            if (Deviant::isRealState(s))
                return stateOf(s);
        }
        if (servesRootInline(d))
            return stateOf(fRootState);
        return readStateThroughAllChecks(d);
    }

    Q5X_SLOW_PATH S* readStateThroughAllChecks(Deviant d) const
    {
        checkAccess(d);
        d = effectiveDeviant(d);
        ObjectIntf* s = getState(d);
        if (!s || s == Deviant::FallbackToRoot)
            s = getFallbackState(d);
        if (!Deviant::isRealState(s))
            d.assertObjectNotPresentInDeviant(owner());
        return stateOf(s);
    }

    Q5X_SLOW_PATH S* writeStateThroughChecks(Deviant d)
    {
        checkAccess(d);
        Deviant const asked = d;
        d = effectiveDeviant(d);
        if (DeviantAssertions::sAssertionsEnabled)
            d.internal_assertWritable(owner());
        if (d != asked)
            checkForeignChange(asked, d);
        ObjectIntf* s = getState(d);
        if (s && s != Deviant::FallbackToRoot) {
            if (!Deviant::isRealState(s))
                d.assertObjectNotPresentInDeviant(owner());
            saveOldStateForUndo(d, s);
            return stateOf(s);
        }
        Deviant const root = d.getRootDeviant();
        ObjectIntf* f = getFallbackState(d);
        if (!Deviant::isRealState(f))
            d.assertObjectNotPresentInDeviant(owner());
        ObjectIntf* copy = keepState(d, copyState(d, f, root));
        saveOldStateForUndo(d, s);
        return stateOf(copy);
    }

    [[gnu::always_inline]] void saveOldStateForUndo(Deviant d, ObjectIntf* s)
    {
        if (d.hasUndoStack() && d.isWithinTransaction() && !holdsSnapshot(d))
            saveSnapshotIfFirst(d, s);
    }
    // Whether d's open record holds this object's snapshot, as a root's
    // record answers inline through the object's mark: every write after an
    // object's first one in the transaction ends here. Any other record
    // answers false, and the save looks the entry up itself.
    [[gnu::always_inline]] bool holdsSnapshot(Deviant d) const
    {
        return d.impl()->record->holdsSnapshotAt(ownersMark(), owner());
    }
    std::uint32_t const& ownersMark() const
    {
        return *reinterpret_cast<std::uint32_t const*>(reinterpret_cast<char const*>(this) + sMarkOffset);
    }
    std::uint32_t& ownersMark() { return const_cast<std::uint32_t&>(std::as_const(*this).ownersMark()); }
    // The record is looked up once: the copy is made only when d has no
    // snapshot of this object yet. A root's record with room for the entry
    // takes it here, placed before the copy is made (so that nothing made
    // meanwhile takes its position) and taken back if the copy fails.
    [[gnu::noinline]] void saveSnapshotIfFirst(Deviant d, ObjectIntf* s)
    {
        TransactionRecord& record = *d.impl()->record;
        if (record.appendByMark(ownersMark(), owner())) {
            record.keepAdded(record.snapshots.size() - 1, owner(), [&] { return copyState(d, s, d).release(); });
            return;
        }
        struct Snapshot {
            Deviations* table;
            Deviant d;
            ObjectIntf* s;
        } snapshot{this, d, s};
        d.saveOldStateOfObjectOnce(
            owner(),
            [](void* context) {
                auto const* at = static_cast<Snapshot*>(context);
                return at->table->copyState(at->d, at->s, at->d).release();
            },
            &snapshot);
    }

    // An object made in d was absent from it before: that absence is its
    // snapshot (InvalidObject in the root, FallbackToRoot elsewhere). So the
    // deviants that read through the root do not see an object made in the
    // root's open transaction, and an abort or undo removes it again.
    // A new object has no snapshot yet, so the save asks for none first.
    // A root's record with room for it takes the entry here.
    void saveAbsenceForUndo(Deviant d)
    {
        if (!(d.hasUndoStack() && d.isWithinTransaction()))
            return;
        TransactionRecord& record = *d.impl()->record;
        if (d.getDeviantId() == 0 && record.appendByMark(ownersMark(), owner())) {
            record.keepAdded(record.snapshots.size() - 1, owner(), [] { return Deviant::InvalidObject; });
            return;
        }
        d.saveOldStateOfObject(owner(), d.getDeviantId() == 0 ? Deviant::InvalidObject : Deviant::FallbackToRoot);
    }

    // A new state for t copied from a real s as seen in src; null and
    // markers pass unchanged. Always made by the ordinary factory.
    NewState copyState(Deviant t, ObjectIntf* s, Deviant src)
    {
        if (!Deviant::isRealState(s))
            return NewState(s);
        NewState n(asDeviantImpl(Identity::createDeviation(t)));
        stateOf(n.get())->internal_deviationAssign(t, s, src);
        return n;
    }

    // A new state becomes d's, respectively d's snapshot, once the runtime
    // has taken it.
    ObjectIntf* keepState(Deviant d, NewState s)
    {
        setState(d, s.get());
        return s.release();
    }
    void keepSnapshot(Deviant d, NewState s)
    {
        d.saveOldStateOfObject(owner(), s.get());
        s.release();
    }

    // Handing back the state d already holds deletes nothing.
    void replaceState(Deviant d, ObjectIntf* incoming)
    {
        ObjectIntf* held = getState(d);
        if (Deviant::isRealState(held) && held != incoming)
            delete held;
        setState(d, incoming);
    }

    void commitRootState(Deviant root)
    {
        std::vector<Deviant> list = takeScratch();
        root.getAllDeviants(list);
        ObjectIntf* f = getFallbackState(root);
        if (f) {
            for (Deviant const& d : list) {
                if (d == root)
                    continue;
                if (d.isWithinTransaction() && d.getSavedOldStateOfObject(owner()) == Deviant::FallbackToRoot) {
                    keepSnapshot(d, copyState(d, f, root));
                    continue;
                }
                ObjectIntf* held = getState(d);
                if (held && held != Deviant::FallbackToRoot)
                    continue;
                keepState(d, copyState(d, f, root));
            }
        }
        returnScratch(std::move(list));
    }

    // --- the identity object's deviation operations ---

    bool deviant_isValid(Deviant d) const
    {
        if (fRootState == Deviant::ModelDestroyed || !d.isValid())
            return false;
        ObjectIntf* s = getState(d);
        if (s && s != Deviant::FallbackToRoot)
            return s != Deviant::InvalidObject;
        ObjectIntf* f = getFallbackState(d);
        return f && f != Deviant::InvalidObject;
    }
    void deviant_destroyState(ObjectIntf* s) { destroyState(s); }
    void deviant_markModelDestroyed()
    {
        destroyState(fRootState);
        fRootDeviant = Deviant();
        fRootState = Deviant::ModelDestroyed;
    }
    void deviant_commitTransientState(Deviant d)
    {
        if (d.getDeviantId() == 0)
            commitRootState(d);
    }
    ObjectIntf* deviant_getCopyOfDeviation(Deviant d) { return copyState(d, getState(d), d).release(); }
    ObjectIntf* internal_getDeviation(Deviant d) const { return getState(d); }
    void internal_setDeviation(Deviant d, ObjectIntf* s) { replaceState(d, s); }
    // The root's first state, a creation's usual case, is the table's own
    // field: nothing can fail once it is made, and the root is asked once.
    // Inline, so that a creation makes it without a call; other deviants
    // take the call.
    [[gnu::always_inline]] ObjectIntf* internal_createDeviation(Deviant d)
    {
        if (d.getDeviantId() != 0)
            return createDeviationOutsideRoot(d);
        if (Deviant::isRealState(fRootState))
            return nullptr;
        S* n = nullptr;
        if constexpr (detail::HasRootFactory<S>::value)
            n = Identity::createRootDeviation(d);
        else
            n = Identity::createDeviation(d);
        fRootState = asDeviantImpl(n);
        return fRootState;
    }
    void internal_destroyDeviation(Deviant d)
    {
        d = actingDeviant(d);
        destroyState(getState(d));
        setState(d, Deviant::InvalidObject);
    }

    Deviant getRootDeviant() const { return fRootDeviant; }
    void setRootDeviant(Deviant root) { fRootDeviant = root; }
    NSInterface::ClassObjectIntf* owner() const
    {
        return reinterpret_cast<NSInterface::ClassObjectIntf*>(
            const_cast<char*>(reinterpret_cast<char const*>(this) - sOwnerOffset));
    }
    ObjectIntf* rootState() const { return fRootState; }

    // The identity object's last words: leave the model, free the root state.
    void release() noexcept
    {
        if (!fRootDeviant.isNull())
            fRootDeviant.removeObjectFromModel(owner());
        destroyState(fRootState);
        fRootState = nullptr;
    }

private:
    static constexpr char const* kSource = "q5x/kernel/deviant/Deviations";

    Q5X_SLOW_PATH ObjectIntf* createDeviationOutsideRoot(Deviant d)
    {
        if (Deviant::isRealState(getState(d)))
            return nullptr;
        return keepState(d, NewState(asDeviantImpl(Identity::createDeviation(d))));
    }

    // The root commit runs once per changed object: reuse one list.
    static std::vector<Deviant> takeScratch()
    {
        std::vector<Deviant> list;
        list.swap(scratch());
        return list;
    }
    static void returnScratch(std::vector<Deviant>&& list)
    {
        list.clear();
        if (scratch().capacity() < list.capacity())
            scratch().swap(list);
    }
    // Never destroyed: a root commit may run during static destruction.
    static std::vector<Deviant>& scratch()
    {
        static auto* list = new std::vector<Deviant>();
        return *list;
    }

    // The first owner's layout; another one for the same state class is fatal.
    [[gnu::noinline]] static void noteOffsets(std::ptrdiff_t ownerOffset, std::ptrdiff_t markOffset)
    {
        if (sOwnerOffset != kNoOffset)
            std::terminate();
        sOwnerOffset = ownerOffset;
        sMarkOffset = markOffset;
    }

    static constexpr std::ptrdiff_t kNoOffset = PTRDIFF_MIN;
    static inline std::ptrdiff_t sOwnerOffset = kNoOffset;
    static inline std::ptrdiff_t sMarkOffset = kNoOffset;
    ObjectIntf* fRootState = nullptr;
    Deviant fRootDeviant;
};

} // namespace Q5X
