/*
 * Holds the object states of a deviant and the snapshots that let a transaction undo writes. A
 * child's states live in its impl's map through setStateOfObject, while the two save methods file
 * the former state in the open TransactionRecord, one entry per object. Transaction later hands
 * these snapshots back on abort or undo, or destroys them when the record is released. A record
 * finds an object's entry through a mark stored in the object itself or through its own index, and
 * both must follow every change of position in the snapshot list. The reference log and its counts
 * work only while the call log is enabled.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "../model/ModelImpl.h"
#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"

namespace Q5X {

namespace {
constexpr char const* kAssertions = "q5x/kernel/deviant/DeviantAssertions";

using RecordKey = std::tuple<DeviantImpl const*, DeviantImpl const*, IntrospectiveMethods const*, unsigned>;
// Allocated on first use and never freed, so the counts stay usable while other statics are being
// destroyed.
std::map<RecordKey, int>& referenceRecords()
{
    static auto* records = new std::map<RecordKey, int>();
    return *records;
}

// What a record keeps as a snapshot: a child's absence is FallbackToRoot.
NSInterface::ObjectIntf* kept(DeviantImpl const* impl, NSInterface::ObjectIntf* state)
{
    // With the marker, a child's entry that says "had no state" differs from an entry whose
    // snapshot is not made yet, which is null. The root (id 0) keeps its null.
    return !state && impl->id != 0 ? Deviant::FallbackToRoot : state;
}

using NSInterface::ClassObjectIntf;

// Where a record that keeps marks notes owner's position; null elsewhere.
std::uint32_t* markOf(TransactionRecord const& record, ClassObjectIntf const* owner)
{
    return record.usesMarks ? const_cast<ClassObjectIntf*>(owner)->internal_snapshotMark() : nullptr;
}
} // namespace

std::size_t TransactionRecord::positionOf(ClassObjectIntf const* owner) const
{
    // A mark is only a hint, as it may be left from another record. It counts only if it lies in
    // range and the entry there names this owner: a mark of 5 in a record with 3 snapshots gives
    // npos.
    if (std::uint32_t const* mark = markOf(*this, owner)) {
        std::size_t const at = *mark;
        return at < snapshots.size() && snapshots[at].owner == owner ? at : npos;
    }
    std::size_t const* at = index.find(owner);
    return at ? *at : npos;
}

namespace {
// TransactionRecord::place, which the saves below reach without a call
// through the library's own symbol table.
[[gnu::always_inline]] inline std::pair<std::size_t, bool> placeEntry(TransactionRecord& record, ClassObjectIntf* owner)
{
    auto& snapshots = record.snapshots;
    std::size_t const at = snapshots.size();
    if (std::uint32_t* mark = markOf(record, owner)) {
        std::size_t const held = *mark;
        if (held < at && snapshots[held].owner == owner)
            return {held, false};
        // The mark is written after the push, so a failed allocation leaves the object's mark as
        // it was.
        snapshots.push_back({owner, nullptr});
        *mark = static_cast<std::uint32_t>(at);
        return {at, true};
    }
    auto const [held, added] = record.index.insert(owner, at);
    if (!added)
        return {*held, false};
    // The index already names the new position here. If the push fails, that key must go again, or
    // later lookups would lead past the end of the snapshots.
    try {
        snapshots.push_back({owner, nullptr});
    } catch (...) {
        record.index.erase(owner);
        throw;
    }
    return {at, true};
}
} // namespace

std::pair<std::size_t, bool> TransactionRecord::place(ClassObjectIntf* owner) { return placeEntry(*this, owner); }

// Removes one entry and closes the gap, keeping the order of the others. The position must be a
// valid one; the states and counts the entry holds are left to the caller.
void TransactionRecord::drop(std::size_t at) noexcept
{
    ClassObjectIntf const* owner = snapshots[at].owner;
    if (std::uint32_t* mark = markOf(*this, owner))
        *mark = ClassObjectIntf::kNoSnapshotMark;
    else
        index.erase(owner);
    snapshots.erase(snapshots.begin() + static_cast<std::ptrdiff_t>(at));
    if (at == snapshots.size())
        return;
    // Entries behind the gap moved down by one: after dropping position 1 of 4, the former 2 and 3
    // are marked 1 and 2. Without marks this loop changes nothing and the index is corrected
    // below.
    for (std::size_t later = at; later < snapshots.size(); ++later)
        if (std::uint32_t* mark = markOf(*this, snapshots[later].owner))
            *mark = static_cast<std::uint32_t>(later);
    if (!index.empty())
        index.forEach([at](void const*, std::size_t& position) {
            if (position > at)
                --position;
        });
}

// An object has room for one mark, so a later record that names it overwrites the position noted
// by an earlier one. This writes this record's positions again before it is searched, as an undo
// of an older record needs.
void TransactionRecord::remark() const noexcept
{
    if (!usesMarks)
        return;
    for (std::size_t at = 0; at < snapshots.size(); ++at)
        if (std::uint32_t* mark = markOf(*this, snapshots[at].owner))
            *mark = static_cast<std::uint32_t>(at);
}

// In the order Deviant::isMarker relies on.
NSInterface::ObjectIntf* Deviant::FallbackToRoot = reinterpret_cast<NSInterface::ObjectIntf*>(kFirstMarker);
NSInterface::ObjectIntf* Deviant::InvalidObject = reinterpret_cast<NSInterface::ObjectIntf*>(kFirstMarker + 1);
NSInterface::ObjectIntf* Deviant::ModelDestroyed = reinterpret_cast<NSInterface::ObjectIntf*>(kFirstMarker + 2);

// Transaction::canUndo takes a read-only deviant into account only while this is on.
bool DeviantAssertions::sAssertionsEnabled = true;

// Returns the former setting, so that a caller can put it back afterwards.
bool DeviantAssertions::enableAssertions(bool enabled)
{
    bool const old = sAssertionsEnabled;
    sAssertionsEnabled = enabled;
    return old;
}

bool Deviant::isReadOnly() const { return fImpl && fImpl->readOnly; }

// Only a child deviant stores states here; the root, with id 0, raises. Null and FallbackToRoot
// both mean that the child has no state of its own, so they remove its entry.
void Deviant::setStateOfObject(NSInterface::ClassObjectIntf const* owner, NSInterface::ObjectIntf* state) const
{
    if (!fImpl || fImpl->id == 0 || !owner)
        raiseAt("q5x/kernel/deviant/Deviant", 40, "Internal Error");
    auto* counted = const_cast<NSInterface::ClassObjectIntf*>(owner);
    if (!state || state == FallbackToRoot) {
        // Each entry holds one count on its owner, given back only if there was an entry to erase.
        if (fImpl->states.erase(owner))
            counted->decRef();
        return;
    }
    // One probe: a first write in a child makes its entry here.
    auto const [held, added] = fImpl->states.insert(owner, state);
    // Overwriting keeps the count the entry already holds, and the former state is not destroyed
    // here.
    if (added)
        counted->incRef();
    else
        *held = state;
}

// Takes over the given state: it ends up in the record or is destroyed. A repeated save for the
// same object replaces the earlier snapshot, unlike saveOldStateOfObjectOnce, which keeps the
// first.
void Deviant::saveOldStateOfObject(NSInterface::ClassObjectIntf const* owner, NSInterface::ObjectIntf* state) const
{
    auto* counted = const_cast<NSInterface::ClassObjectIntf*>(owner);
    if (!fImpl || !owner)
        raiseAt("q5x/kernel/deviant/Deviant", 62, "Internal Error");
    TransactionRecord* record = fImpl->record;
    if (!record) {
        // Nothing to undo outside a transaction: the snapshot is dropped.
        if (Deviant::isRealState(state))
            counted->deviant_destroyState(state);
        return;
    }
    state = kept(fImpl, state);
    auto const [at, added] = placeEntry(*record, counted);
    NSInterface::ObjectIntf*& held = record->snapshots[at].state;
    if (!added) {
        // Saving the very same pointer again must not destroy it, since the entry goes on holding
        // it.
        if (Deviant::isRealState(held) && held != state)
            counted->deviant_destroyState(held);
        held = state;
        return;
    }
    record->keepAdded(at, counted, [state] { return state; });
}

// Calls make only if a transaction is open and the object has no snapshot yet, so repeated writes
// to one object do not pay for a copy each time.
void Deviant::saveOldStateOfObjectOnce(NSInterface::ClassObjectIntf const* owner, SnapshotMaker make,
                                       void* context) const
{
    auto* counted = const_cast<NSInterface::ClassObjectIntf*>(owner);
    if (!fImpl || !owner || !make)
        raiseAt("q5x/kernel/deviant/Deviant", 88, "Internal Error");
    TransactionRecord* record = fImpl->record;
    if (!record)
        return;
    auto const [at, added] = placeEntry(*record, counted);
    if (!added) {
        // A null snapshot counts as none saved: it is replaced.
        if (record->snapshots[at].state)
            return;
        NSInterface::ObjectIntf* state = make(context);
        // The entry is looked up by position again after make has run, because a snapshot placed
        // meanwhile could move the vector's storage and leave an earlier reference dangling.
        record->snapshots[at].state = kept(fImpl, state);
        return;
    }
    // The entry is placed first, so that nothing made meanwhile takes its
    // position; it holds no snapshot and no count until make succeeds.
    record->keepAdded(at, counted, [&] { return kept(fImpl, make(context)); });
}

// The list is emptied first, so a deviant without a model yields an empty result rather than the
// caller's old content.
void Deviant::getAllDeviants(std::vector<Deviant>& out) const
{
    out.clear();
    if (auto* model = standin::modelOf(fImpl))
        model->collectDeviants(out);
    if (standin::reverseDeviantOrder())
        std::reverse(out.begin(), out.end());
}

// Joining needs a model and a valid deviant and raises otherwise, whereas the two noexcept methods
// below do nothing when there is no model.
void Deviant::addObjectToModel(NSInterface::ClassObjectIntf* object) const
{
    auto* model = standin::modelOf(fImpl);
    if (!model || !fImpl->valid)
        raiseAt("q5x/kernel/deviant/Deviant", 90, "object cannot join a model through an invalid deviant");
    model->addMember(object);
}

void Deviant::removeObjectFromModel(NSInterface::ClassObjectIntf* object) const noexcept
{
    if (auto* model = standin::modelOf(fImpl))
        model->removeMember(object);
}

void Deviant::expectObjectRemoval(NSInterface::ClassObjectIntf const* object) const noexcept
{
    if (auto* model = standin::modelOf(fImpl))
        model->expectRemoval(object);
}

void Deviant::markObjectCreated(NSInterface::ClassObjectIntf* object) const
{
    if (!fImpl || !fImpl->record || !fImpl->undoStack || !object)
        return;
    // No search: a new object is marked once, and a repeated mark only
    // holds one more count until the record goes (the abort destroys the
    // object once, the commit hook finds nothing left to do).
    fImpl->record->created.push_back(object);
    // Counted only once the list holds the object, so a failed push leaves no stray count.
    // Releasing the record gives it back.
    object->incRef();
}

bool Deviant::setOrAddReferred(Deviant const& target, IntrospectiveMethods const* table, unsigned propertyId) const noexcept
{
    if (!standin::callLogEnabled())
        return true;
    try {
        standin::referenceLog().push_back({"set", *this, target, table, propertyId});
        // A missing key starts at 0, so the first reference makes it 1.
        ++referenceRecords()[RecordKey(fImpl, target.fImpl, table, propertyId)];
    } catch (...) {
        return false;
    }
    return true;
}

// Returns false if no matching reference was recorded, though the log has its "remove" line by
// then. With the call log off it reports success without looking.
bool Deviant::removeReferred(Deviant const& target, IntrospectiveMethods const* table, unsigned propertyId) const noexcept
{
    if (!standin::callLogEnabled())
        return true;
    try {
        standin::referenceLog().push_back({"remove", *this, target, table, propertyId});
        auto& records = referenceRecords();
        auto it = records.find(RecordKey(fImpl, target.fImpl, table, propertyId));
        if (it == records.end())
            return false;
        // Counts stay above zero in the map: after two sets the first removal leaves 1 and the
        // second erases the key.
        if (--it->second == 0)
            records.erase(it);
    } catch (...) {
        return false;
    }
    return true;
}

// Compares the roots, so a root and its children count as one model. A null deviant on either side
// gives false.
bool Deviant::isInDifferentModel(Deviant const& target, IntrospectiveMethods const*, unsigned) const
{
    if (!fImpl || !target.fImpl)
        return false;
    return fImpl->root != target.fImpl->root;
}

// Returns true or raises, testing for null, then removal, then read-only, so a removed deviant is
// reported as removed even if it is also read-only. The object plays no part, which lets undo pass
// null.
bool Deviant::internal_assertWritable(NSInterface::ObjectIntf const*) const
{
    if (!fImpl)
        raiseAt(kAssertions, 30, "no deviant given for a write");
    if (!fImpl->valid)
        raiseAt(kAssertions, 32, "deviant has been removed");
    if (fImpl->readOnly)
        raiseAt(kAssertions, 34, "deviant is not writable");
    return true;
}

// Raises unconditionally; the test for presence is up to the caller.
void Deviant::assertObjectNotPresentInDeviant(NSInterface::ObjectIntf const*) const
{
    raiseAt(kAssertions, 52, "object is not present in deviant");
}

} // namespace Q5X

namespace standin {

bool& reverseDeviantOrder()
{
    static bool reverse = false;
    return reverse;
}

void setReadOnly(Q5X::Deviant d, bool readOnly)
{
    if (d.impl())
        d.impl()->readOnly = readOnly;
}

std::vector<ReferenceRecord>& referenceLog()
{
    static auto* log = new std::vector<ReferenceRecord>();
    return *log;
}

// Searches without inserting, so asking about an unknown reference gives 0 and leaves no empty
// record behind.
int referenceCount(Q5X::Deviant d, Q5X::Deviant target, Q5X::IntrospectiveMethods const* table, unsigned id)
{
    auto& records = Q5X::referenceRecords();
    auto it = records.find(Q5X::RecordKey(d.impl(), target.impl(), table, id));
    return it == records.end() ? 0 : it->second;
}

} // namespace standin
