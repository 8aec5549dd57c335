#pragma once
// The sample-time part of the demonstration.

namespace demo {

// A model with a few sample times and a child deviant, changed in
// transactions on both; prints what each deviant sees after each step.
void showSampleTimes();

} // namespace demo
