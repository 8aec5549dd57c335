#pragma once
// The component view built through the configuration record's factory.

namespace demo {

// Every object made by name (short and dotted) or, for the sample-time
// modes, from text; then edited in transactions in a child deviant, undone,
// committed and destroyed, with what each deviant sees printed after each
// step through the classes' reflective tables.
void showFactory();

} // namespace demo
