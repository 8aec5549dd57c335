/*
 * Declares the steps that build and take down the runtime descriptions of the package's
 * metaclasses, one create, update and destroy function for each, and a shorter pair for its
 * enumeration. The functions return nothing: the results are reached through the static slots of
 * MetaSlots.h, which the value classes also name as template arguments. Creation comes first,
 * since the initialization in MetaPackage.h creates the meta-package when its slot is null and
 * only then updates it. A new metaclass needs its three functions here and a slot accessor there.
 */
#pragma once
// The descriptions of the package's metaclasses and of its enumeration:
// created once all are known, updated once each, destroyed with the package.
#include "Q5X/Handles.h"
#include "Veltrane/metamodel/vlcomponent/MetaSlots.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

void staticCreateModelMeta(::Q5X::Factory factory, ::Q5X::Package package);
// Takes no package, unlike create and destroy: the metaclass must already exist when this runs.
// The work is done once per process, so a repeated update of the meta-package does not repeat it.
void staticUpdateModelMeta(::Q5X::Factory factory);
void staticDestroyModelMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateParameterMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateParameterMeta(::Q5X::Factory factory);
void staticDestroyParameterMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateDataStoreMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateDataStoreMeta(::Q5X::Factory factory);
void staticDestroyDataStoreMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateDataPortMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateDataPortMeta(::Q5X::Factory factory);
void staticDestroyDataPortMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateFunctionPortMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateFunctionPortMeta(::Q5X::Factory factory);
void staticDestroyFunctionPortMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateInterRateDataMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateInterRateDataMeta(::Q5X::Factory factory);
void staticDestroyInterRateDataMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateRunnableMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateRunnableMeta(::Q5X::Factory factory);
void staticDestroyRunnableMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateVLDataAttributeMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateVLDataAttributeMeta(::Q5X::Factory factory);
void staticDestroyVLDataAttributeMeta(::Q5X::Factory factory, ::Q5X::Package package);
// Two factories meet here: the metaclass described is the package's own Factory, while the
// argument is a ::Q5X::Factory. The full qualification matters, because a plain Factory in this
// namespace would find vlcomponent::Factory wherever Factory.h is included.
void staticCreateFactoryMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateFactoryMeta(::Q5X::Factory factory);
void staticDestroyFactoryMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateSampleTimeMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateSampleTimeMeta(::Q5X::Factory factory);
void staticDestroySampleTimeMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateApplicationMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateApplicationMeta(::Q5X::Factory factory);
void staticDestroyApplicationMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateNamespaceMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateNamespaceMeta(::Q5X::Factory factory);
void staticDestroyNamespaceMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateTaskMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateTaskMeta(::Q5X::Factory factory);
void staticDestroyTaskMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateOperationMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateOperationMeta(::Q5X::Factory factory);
void staticDestroyOperationMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticCreateClockMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticUpdateClockMeta(::Q5X::Factory factory);
void staticDestroyClockMeta(::Q5X::Factory factory, ::Q5X::Package package);

// The enumeration's slot holds an EnumerationIntf, not a ClassIntf, and it has no update step, so
// the update pass covers metaclasses only.
void staticCreateSampleTimeModeMeta(::Q5X::Factory factory, ::Q5X::Package package);
void staticDestroySampleTimeModeMeta(::Q5X::Factory factory, ::Q5X::Package package);

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
