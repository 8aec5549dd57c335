#pragma once
// Applications in the demonstration.

namespace demo {

// A model under an application with its global namespace (two value types,
// a shared parameter and the data store), two clocks and the tasks in its
// task list, printed reflectively as one tree from the application. In a
// child deviant inside transactions a task is renamed and moved to the other
// clock (one committed, one undone); then the application is destroyed in
// the child, both deviants printed, and undone.
void showApplication();

} // namespace demo
