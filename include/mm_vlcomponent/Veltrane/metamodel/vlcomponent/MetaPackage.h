#pragma once
// The meta-package "vlcomponent": its slot, its life cycle and its handles.
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

// The slot of the meta-package: null before creation and after destruction.
// It holds no count; the runtime keeps the package alive.
::Q5X::NSInterface::PackageIntf*& staticGetVlcomponentMetaPackage();
// The slot's package in the deviant of the given handle (empty while the slot
// is null); the handle's model object is not used.
::Q5X::Package staticGetVlcomponentMetaModel(::Q5X::Model model);

// Creates the meta-package when the slot is null, then updates it.
::Q5X::NSInterface::PackageIntf*& staticInitializeVlcomponentMeta();
// Creates the package, its enumeration and its metaclasses under parent (in
// the meta registry when parent is empty or not valid). Does nothing while
// the slot is set.
void staticCreateVlcomponentMetaPackage(::Q5X::Factory factory, ::Q5X::Package parent);
// Updates the metaclasses (each once per process) and applies the tags again.
void staticUpdateVlcomponentMetaPackage(::Q5X::Factory factory);
// Destroys the metas and the package and clears the slot; package is not read.
void staticDestroyVlcomponentMetaPackage(::Q5X::Factory factory, ::Q5X::Package package);
void staticTerminateVlcomponentMeta();

} // namespace NSImplementation

// The meta-package in the root deviant of its root model. Raises "Cannot
// access NULL ref" before initialization and after termination.
::Q5X::Package MetaPackage();

} // namespace Veltrane::metamodel::vlcomponent
