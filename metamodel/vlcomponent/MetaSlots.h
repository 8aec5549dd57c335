#pragma once
// The static slots that hold the package's metaclasses and its enumeration,
// filled when the meta-package is created. Each value class header declares
// its own slot as well; both declarations have to agree.
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Veltrane/metamodel/vlcomponent/ValueClass.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

#define QZ_METACLASS(Name, ...) ::Q5X::NSInterface::ClassIntf*& staticGet##Name##Meta();
#define QZ_ENUMERATION(Name, Id) ::Q5X::NSInterface::EnumerationIntf*& staticGet##Name##Meta();
#include "ClassList.h"

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
