#pragma once
// The package's list of module objects, released at unload. Entries never
// delete the objects they hold.
#include "BRIX/ModuleObject.h"

namespace Veltrane::metamodel::vlcomponent {

// Creates the empty list on the first request.
BRIX::ModuleObjectDeleter* moduleObjectDeleterInstance();
// The exit action: frees the list and clears the pointer, so that a later
// request makes a new list.
void destroyModuleObjectDeleter();

} // namespace Veltrane::metamodel::vlcomponent
