#pragma once
// Clocks and function ports in the demonstration.

namespace demo {

// Two clocks, each spawning the task of one runnable; a function port in
// the fast runnable with a data port of its own. In a child deviant inside
// a transaction the fast clock is destroyed: its task goes and the fast
// runnable is left without a task; undone, the links are back.
void showClocksAndFunctionPorts();

} // namespace demo
