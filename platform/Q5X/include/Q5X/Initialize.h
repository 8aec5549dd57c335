#pragma once
// Start-up of the runtime.

namespace Q5X {

// Builds the meta registry's contents: the meta factory, the host's
// "metamodel" package and the meta objects behind the runtime's own package
// table. Idempotent; a call after a failed one finishes the work.
void initialize();

} // namespace Q5X
