#pragma once
// What a deviant holds: the fields its hot accessors read inline, its
// transaction record and its undo stack.
#include <cstddef>
#include <cstdint>
#include <memory>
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
struct TransactionRecord {
    std::vector<SnapshotEntry> snapshots; // in first-save order
    PointerMap<std::size_t> index;
    std::vector<NSInterface::ClassObjectIntf*> created;

    NSInterface::ObjectIntf* find(NSInterface::ClassObjectIntf const* owner) const
    {
        std::size_t const* at = index.find(owner);
        return at ? snapshots[*at].state : nullptr;
    }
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
