#pragma once
// Transactions on one deviant. Nested transactions join the outermost, and
// only the outermost acts: its commit runs the root commit hook (on the root
// deviant, for every object the record names, when the model has other
// deviants to hand the old states to) and keeps the record on the undo stack; its abort restores every
// snapshot in reverse order and destroys the objects created in it.
//
// A deviant without an undo stack saves no snapshots: there, abort changes
// nothing, and a root without an undo stack shows its changes to the other
// deviants at once.
//
// Further rules:
// - A transaction remembers the record it joined. Once that record has
//   ended (the outermost transaction committed or aborted first, or the
//   deviant went), the transaction's commit raises and its destructor does
//   nothing; the nesting depth never goes below zero.
// - A transaction that changed nothing (no snapshot, no object created) is
//   no undo step: the next undo reaches the last transaction that changed
//   something.
// - An object created in an open transaction of a root with an undo stack
//   has its absence as snapshot: the other deviants do not see it meanwhile
//   and, as with every other change the root commits, not after the commit
//   either; deviants made after the commit see it. An abort or undo removes
//   it from the root again.
// - A change through a deviant of another model acts on the object's own
//   deviant. Inside a transaction of the other deviant it belongs to an open
//   transaction of the object's deviant, whose abort takes it back, or it
//   raises: the other deviant's abort could never take it back.
//
// Undo is snapshot undo: it hands back each object's state from before the
// undone transaction, so a change made to such an object later, outside
// any transaction, is overwritten; objects the transaction did not touch
// keep their later changes. Undo writes the deviant like every other write:
// on a read-only deviant it raises "deviant is not writable".
#include <cstdint>

#include "Q5X/Deviant.h"
#include "Q5X/Handles.h"

namespace Q5X {

class Transaction {
public:
    // Opens on the handle's deviant (its model's root for the null deviant).
    explicit Transaction(Model const& model);
    explicit Transaction(Deviant d);
    Transaction(Transaction const&) = delete;
    Transaction& operator=(Transaction const&) = delete;
    // Aborts when not committed. An inner transaction left uncommitted makes
    // the outermost one abort-only. Does nothing once its record has ended.
    ~Transaction() noexcept;

    // Commits; the outermost commit of an abort-only transaction aborts it
    // and raises Q5X::Exception, and so does the commit of a transaction
    // whose record has ended.
    void commit();
    bool isOutermost() const { return fOutermost; }

    // Undoes the last committed transaction of d (no redo). Raises on a
    // read-only d, while a transaction is open on d or when there is nothing
    // to undo; canUndo answers whether undo would go ahead.
    static void undo(Deviant d);
    static bool canUndo(Deviant d);

private:
    void open(Deviant d);
    // Whether the record this transaction joined is still the open one.
    bool joined() const;

    DeviantImpl* fDeviant = nullptr;
    std::uint64_t fSerial = 0; // the record joined, by its deviant's count
    bool fOutermost = false;
    bool fDone = false;
};

} // namespace Q5X
