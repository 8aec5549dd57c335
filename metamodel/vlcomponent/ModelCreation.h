#pragma once
// New models of the package, bound in the model cache.
#include "Q5X/Handles.h"
#include "Q5X/Values.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

// A new model bound under the URI that the cache offers for baseName. The
// runtime's writability assertions are off meanwhile and restored on every
// way out.
::Q5X::Model createNewModelWithUniqueUri(::Q5X::String const& baseName);

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
