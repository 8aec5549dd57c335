#pragma once
// What a deviant holds: the fields its hot accessors read inline, its
// transaction record and its undo stack.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Q5X/PointerMap.h"

namespace Q5X {
namespace NSInterface {
class ObjectIntf;
class ClassObjectIntf;
class ModelIntf;
} // namespace NSInterface
struct TransactionRecord;
class DeviantImpl;

// The part of a deviant that the hot accessors read inline.
struct DeviantCore {
    int id = 0;                 // 0 for the root deviant
    DeviantImpl* root = nullptr; // the model's root deviant (itself for the root)
    bool valid = true;
    bool readOnly = false;
    bool undoStack = false;
    // States of objects held by a non-root deviant (the root's live in the
    // objects' own tables).
    PointerMap<NSInterface::ObjectIntf*> states;
    // The open outermost transaction's record, or null.
    TransactionRecord* record = nullptr;
};

// One undo snapshot: the object's state before its first change in the
// transaction (a real state, or the absence itself as FallbackToRoot).
struct SnapshotEntry {
    NSInterface::ClassObjectIntf* owner;
    NSInterface::ObjectIntf* state;
};

// What one outermost transaction changed in one deviant. It holds one count
// on every object it names, so that abort and undo never meet a freed object.
//
// A root's record finds an entry through the object's own snapshot mark,
// its position here, checked against the entry it names: no hashed probe
// and nothing to grow per changed object. Objects without a mark, and every
// entry of another deviant's record (an object may be saved in a child's
// and its root's open records at once), go into the index. A mark is only
// trusted while its record is open: objects change in later transactions.
struct TransactionRecord {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::vector<SnapshotEntry> snapshots; // in first-save order
    PointerMap<std::size_t> index;
    std::vector<NSInterface::ClassObjectIntf*> created;
    bool usesMarks = false;

    // The position of owner's entry, or npos.
    std::size_t positionOf(NSInterface::ClassObjectIntf const* owner) const;
    NSInterface::ObjectIntf* find(NSInterface::ClassObjectIntf const* owner) const
    {
        std::size_t const at = positionOf(owner);
        return at == npos ? nullptr : snapshots[at].state;
    }
    bool contains(NSInterface::ClassObjectIntf const* owner) const { return positionOf(owner) != npos; }
    // Whether owner, whose mark is given, holds a snapshot in this record by
    // that mark: a write's test before it asks for a first save. False for a
    // record without marks, which the save itself looks up.
    bool holdsSnapshotAt(std::uint32_t mark, NSInterface::ClassObjectIntf const* owner) const
    {
        return usesMarks && mark < snapshots.size() && snapshots[mark].owner == owner && snapshots[mark].state;
    }
    // Owner's entry added last with no snapshot, where this record finds
    // entries by marks, has room for one more and holds none for owner
    // (whose mark is given): the saves' usual case, which the caller then
    // completes inline with keepAdded. Otherwise false, and nothing changed.
    bool appendByMark(std::uint32_t& mark, NSInterface::ClassObjectIntf* owner)
    {
        std::size_t const at = snapshots.size();
        if (!usesMarks || at == snapshots.capacity() || (mark < at && snapshots[mark].owner == owner))
            return false;
        snapshots.push_back({owner, nullptr});
        mark = static_cast<std::uint32_t>(at);
        return true;
    }
    // Every save's last step for the entry it added at `at`: the entry takes
    // the snapshot make() answers and one count on owner. A make that throws
    // takes the entry back, so the record is as it was.
    template <class Owner, class Make>
    void keepAdded(std::size_t at, Owner* owner, Make make)
    {
        NSInterface::ObjectIntf* state = nullptr;
        try {
            state = make();
        } catch (...) {
            drop(at);
            throw;
        }
        snapshots[at].state = state;
        owner->incRef();
    }
    // Owner's entry, found or added last with no snapshot: its position and
    // whether it was added. What fails to be added leaves the record as it was.
    std::pair<std::size_t, bool> place(NSInterface::ClassObjectIntf* owner);
    // Takes back the entry at `at` (its snapshot not yet made), from the
    // middle too: the later entries move down.
    void drop(std::size_t at) noexcept;
    // Notes every entry's position in its object's mark again: for a record
    // that was closed, whose marks later transactions may have moved.
    void remark() const noexcept;
};

class DeviantImpl : public DeviantCore {
public:
    NSInterface::ModelIntf* model = nullptr;
    int transactionDepth = 0;
    bool abortOnly = false;
    // Counts the outermost transactions opened: a transaction knows the
    // record it joined by this number, and so notices when it has ended.
    std::uint64_t transactionSerial = 0;
    std::vector<std::unique_ptr<TransactionRecord>> undoRecords;
    // Snapshots the last outermost transaction saved: the next one reserves
    // that room, so that a run of like transactions never regrows its record.
    std::size_t lastSnapshotCount = 0;
};

} // namespace Q5X
