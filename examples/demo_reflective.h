#pragma once
// The reflective part of the demonstration.

namespace demo {

// Sample times printed by a generic printer that knows no class: it walks
// each object's metaclass description and reads every property by its id.
// Then a mode changed reflectively in a child deviant and undone, and a
// failure for an id the class does not have.
void showReflectiveAccess();

} // namespace demo
