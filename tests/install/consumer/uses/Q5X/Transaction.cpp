/*
 * Commits an empty transaction and undoes it; false when the root has nothing to undo.
 */
#include "Q5X/Transaction.h"

bool useTransaction(Q5X::Deviant root)
{
    {
        Q5X::Transaction t(root);
        t.commit();
    }
    if (!Q5X::Transaction::canUndo(root))
        return false;
    Q5X::Transaction::undo(root);
    return true;
}
