#pragma once
// Transactions on one deviant. Nested transactions join the outermost, and
// only the outermost acts: its commit runs the root commit hook (on the root
// deviant) and keeps the record on the undo stack; its abort restores every
// snapshot in reverse order and destroys the objects created in it.
//
// A deviant without an undo stack saves no snapshots: there, abort changes
// nothing, and a root without an undo stack shows its changes to the other
// deviants at once.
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
    // the outermost one abort-only.
    ~Transaction() noexcept;

    // Commits; the outermost commit of an abort-only transaction aborts it
    // and raises Q5X::Exception.
    void commit();
    bool isOutermost() const { return fOutermost; }

    // Undoes the last committed transaction of d (no redo). Raises while a
    // transaction is open on d or when there is nothing to undo.
    static void undo(Deviant d);
    static bool canUndo(Deviant d);

private:
    void open(Deviant d);

    DeviantImpl* fDeviant = nullptr;
    bool fOutermost = false;
    bool fDone = false;
};

} // namespace Q5X
