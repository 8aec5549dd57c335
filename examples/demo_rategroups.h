#pragma once
// Rate groups in the demonstration.

namespace demo {

// Two runnables at two rates, each deployed by a task; ports, a data store
// and an inter-rate data between them. In a child deviant inside a
// transaction the outport moves to the fast runnable and the slow one is
// destroyed, both ends of every link printed per deviant; undone, repeated
// and committed.
void showRateGroups();

} // namespace demo
