#pragma once
// The host's metamodel entry points. The host's "metamodel" package is the
// parent of every metamodel package; its slot may hold null (no parent).
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Veltrane {

namespace NSImplementation {
// The host's metamodel package in the given handle's deviant (empty while
// the slot is null).
Q5X::Package staticGetVeltraneMetaModel(Q5X::Model model);
} // namespace NSImplementation

namespace metamodel::NSImplementation {
// The slot of the host's metamodel package; filled by Q5X::initialize().
Q5X::NSInterface::PackageIntf*& staticGetMetamodelMetaPackage();
} // namespace metamodel::NSImplementation

} // namespace Veltrane
