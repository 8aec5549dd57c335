#pragma once
// The package's entry points: its one-time initialization (also run when the
// library is loaded) and the configuration record the runtime asks for.
#include "Q5X/MetaModelConfiguration.h"

namespace Veltrane::metamodel::vlcomponent {

// Creates the meta-package and registers the package's type names once;
// answers true. Raises Q5X::Exception ("Internal Error") when an earlier
// start-up threw: the package would be half built.
bool initialize();

} // namespace Veltrane::metamodel::vlcomponent

// The same three functions on every call: create a factory for a model, the
// host's meta model, create a new untitled model. Does not initialize.
extern "C" ::Q5X::MetaModelConfiguration Veltrane_metamodel_vlcomponent_getConfiguration();
