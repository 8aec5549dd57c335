#include "Q5X/Transaction.h"

#include <memory>
#include <vector>

#include "Q5X/Asserter.h"
#include "Q5X/FetchAhead.h"
#include "Q5X/NSInterface/ModelIntf.h"

namespace Q5X {

namespace {

constexpr char const* kSource = "q5x/kernel/deviant/Transaction";

// Drops the record's counts and the snapshots it still owns.
void releaseRecord(TransactionRecord* record) noexcept
{
    for (SnapshotEntry& e : record->snapshots) {
        if (Deviant::isRealState(e.state))
            e.owner->deviant_destroyState(e.state);
        e.state = nullptr;
    }
    std::vector<SnapshotEntry> const& entries = record->snapshots;
    walkFetchingAhead<8>(
        entries.size(), [&](std::size_t i) { fetchObjectHeader(entries[i].owner); },
        [&](std::size_t i) { entries[i].owner->decRef(); });
    for (NSInterface::ClassObjectIntf* o : record->created)
        o->decRef();
    delete record;
}

// The root commit hook for every object the record names. It hands the
// states from before the change to the other deviants; a model without any
// has nobody to hand them to, so the walk over the record is skipped.
void commitRootStates(DeviantImpl* root, TransactionRecord const& record)
{
    Deviant const d(root);
    std::vector<Deviant> deviants;
    d.getAllDeviants(deviants);
    if (deviants.size() < 2)
        return;
    for (SnapshotEntry const& e : record.snapshots) {
        try {
            e.owner->deviant_commitTransientState(d);
        } catch (Exception const&) {
        }
    }
    if (!record.created.empty())
        record.remark();
    for (NSInterface::ClassObjectIntf* o : record.created) {
        if (record.contains(o))
            continue;
        try {
            o->deviant_commitTransientState(d);
        } catch (Exception const&) {
        }
    }
}

// Hands every snapshot back, newest first (ownership passes to the object),
// then destroys what the record created. The owners, and a child's entries
// for them, are asked for two snapshots ahead.
void restore(DeviantImpl* impl, TransactionRecord& record) noexcept
{
    // Nothing asks the index from here on. Its room goes first: a large
    // free makes the heap sort every small block freed before it back into
    // its bins, and the states handed back below free many.
    record.index = PointerMap<std::size_t>();
    Deviant const d(impl);
    std::vector<SnapshotEntry>& entries = record.snapshots;
    std::size_t const n = entries.size();
    walkFetchingAhead<2>(
        n,
        [&](std::size_t k) {
            NSInterface::ClassObjectIntf const* owner = entries[n - 1 - k].owner;
            fetchObjectHeader(owner);
            if (impl->id != 0)
                impl->states.prefetch(owner);
        },
        [&](std::size_t k) {
            SnapshotEntry& e = entries[n - 1 - k];
            NSInterface::ObjectIntf* state = e.state;
            e.state = nullptr;
            try {
                e.owner->internal_setDeviation(d, state);
            } catch (...) {
            }
        });
    for (NSInterface::ClassObjectIntf* o : record.created) {
        try {
            if (o->deviant_isValid(d))
                o->internal_destroyDeviation(d);
        } catch (...) {
        }
    }
}

// A record that names nothing changed nothing: undoing it would do nothing
// visible, so it is no undo step.
bool changedNothing(TransactionRecord const& record)
{
    return record.snapshots.empty() && record.created.empty();
}

void closeOutermost(DeviantImpl* impl)
{
    if (impl->record)
        impl->lastSnapshotCount = impl->record->snapshots.size();
    impl->transactionDepth = 0;
    impl->abortOnly = false;
    impl->record = nullptr;
}

void abortOutermost(DeviantImpl* impl) noexcept
{
    TransactionRecord* record = impl->record;
    closeOutermost(impl);
    if (record) {
        restore(impl, *record);
        releaseRecord(record);
    }
}

} // namespace

Transaction::Transaction(Model const& model)
{
    Deviant d = model.getDeviant();
    if (d.isNull())
        d = model->getRootDeviant();
    open(d);
}

Transaction::Transaction(Deviant d) { open(d); }

void Transaction::open(Deviant d)
{
    DeviantImpl* impl = d.impl();
    if (!impl || !impl->valid)
        raiseAt(kSource, 30, "transaction on an invalid deviant");
    fDeviant = impl;
    fOutermost = impl->transactionDepth == 0;
    if (fOutermost) {
        auto record = std::make_unique<TransactionRecord>();
        // Only a root's objects all belong to one open record at a time.
        record->usesMarks = impl->id == 0;
        if (impl->undoStack && impl->lastSnapshotCount != 0) {
            record->snapshots.reserve(impl->lastSnapshotCount);
            if (!record->usesMarks)
                record->index.reserve(impl->lastSnapshotCount);
        }
        impl->record = record.release();
        ++impl->transactionSerial;
    }
    fSerial = impl->transactionSerial;
    ++impl->transactionDepth;
}

bool Transaction::joined() const { return fDeviant->record && fDeviant->transactionSerial == fSerial; }

void Transaction::commit()
{
    if (fDone)
        raiseAt(kSource, 40, "transaction already ended");
    fDone = true;
    DeviantImpl* impl = fDeviant;
    if (!joined()) {
        // The deviant was removed or its model destroyed meanwhile: what the
        // transaction changed is gone, so it cannot be committed.
        if (!impl->valid)
            raiseAt(kSource, 45, "transaction's deviant has been removed");
        // An inner transaction whose outermost one ended first: its changes
        // went with that one, and the depth belongs to later transactions.
        raiseAt(kSource, 47, "transaction outlived the transaction it joined");
    }
    if (!fOutermost) {
        --impl->transactionDepth;
        return;
    }
    if (impl->abortOnly) {
        abortOutermost(impl);
        raiseAt(kSource, 50, "transaction aborted: an inner transaction did not commit");
    }
    TransactionRecord* record = impl->record;
    // The hook runs while the record is open: the snapshots are what the
    // other deviants saw before the change.
    if (impl->id == 0)
        commitRootStates(impl, *record);
    closeOutermost(impl);
    if (impl->undoStack && impl->valid && !changedNothing(*record)) {
        // Kept until undone: the room reserved for a larger transaction
        // goes (at most a quarter of it would be used).
        if (record->snapshots.size() * 4 <= record->snapshots.capacity())
            record->snapshots.shrink_to_fit();
        record->index.shrinkToFit();
        impl->undoRecords.emplace_back(record);
    } else {
        releaseRecord(record);
    }
}

Transaction::~Transaction() noexcept
{
    if (fDone || !joined())
        return;
    DeviantImpl* impl = fDeviant;
    if (!fOutermost) {
        --impl->transactionDepth;
        impl->abortOnly = true;
        return;
    }
    abortOutermost(impl);
}

bool Transaction::canUndo(Deviant d)
{
    DeviantImpl* impl = d.impl();
    return impl && impl->valid && !(DeviantAssertions::sAssertionsEnabled && impl->readOnly) && !impl->record &&
           !impl->undoRecords.empty();
}

void Transaction::undo(Deviant d)
{
    DeviantImpl* impl = d.impl();
    if (!impl || !impl->valid)
        raiseAt(kSource, 90, "undo on an invalid deviant");
    // An undo writes the deviant's states like any other write.
    d.assertWritable(nullptr);
    if (impl->record)
        raiseAt(kSource, 92, "cannot undo while a transaction is open");
    if (impl->undoRecords.empty())
        raiseAt(kSource, 94, "nothing to undo");
    TransactionRecord* record = impl->undoRecords.back().release();
    impl->undoRecords.pop_back();
    // Outside a transaction the root's current state is what the other
    // deviants see; they keep it.
    if (impl->id == 0)
        commitRootStates(impl, *record);
    restore(impl, *record);
    releaseRecord(record);
}

} // namespace Q5X
