#pragma once
// The static slots that hold the package's metaclasses and its enumeration,
// filled when the meta-package is created.
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

using ClassSlot = ::Q5X::NSInterface::ClassIntf*& (*)();

::Q5X::NSInterface::ClassIntf*& staticGetModelMeta();
::Q5X::NSInterface::ClassIntf*& staticGetParameterMeta();
::Q5X::NSInterface::ClassIntf*& staticGetDataStoreMeta();
::Q5X::NSInterface::ClassIntf*& staticGetDataPortMeta();
::Q5X::NSInterface::ClassIntf*& staticGetFunctionPortMeta();
::Q5X::NSInterface::ClassIntf*& staticGetInterRateDataMeta();
::Q5X::NSInterface::ClassIntf*& staticGetRunnableMeta();
::Q5X::NSInterface::ClassIntf*& staticGetVLDataAttributeMeta();
::Q5X::NSInterface::ClassIntf*& staticGetFactoryMeta();
::Q5X::NSInterface::ClassIntf*& staticGetSampleTimeMeta();
::Q5X::NSInterface::ClassIntf*& staticGetApplicationMeta();
::Q5X::NSInterface::ClassIntf*& staticGetNamespaceMeta();
::Q5X::NSInterface::ClassIntf*& staticGetTaskMeta();
::Q5X::NSInterface::ClassIntf*& staticGetOperationMeta();
::Q5X::NSInterface::ClassIntf*& staticGetClockMeta();
::Q5X::NSInterface::EnumerationIntf*& staticGetSampleTimeModeMeta();

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
