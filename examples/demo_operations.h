#pragma once
// Operations and parameters in the demonstration.

namespace demo {

// Two operations (a model's future initialize and terminate) and two
// parameters with value types, default values and QIDs, printed by the
// reflective printer; then a QID changed in a child deviant inside a
// transaction, committed and undone.
void showOperationsAndParameters();

} // namespace demo
