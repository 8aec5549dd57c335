#pragma once
// The values of one Model object in one deviant: its eleven lists and the
// checksum, the initialize and terminate operations, the sample times, the
// NamedElement's and Element's fields, the runtime's back references, then
// the foundation Namespace's imports, answered through the second base.
// Has-bits: terminate 0, container 1; initialize has none (its handle's
// validity tells).
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/deviant/StateBase.h"
#include "kernel/deviant/StateFlags.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ModelImpl;

inline constexpr ::Q5X::StateSite kModelStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentModelDeviantImpl",
    /*hasId*/ 772, /*removeId*/ 781, /*setId*/ 790, /*getId*/ 798, /*createRootDeviation*/ 950,
    /*internal_deviationAssign*/ 855};

// Properties 1 to 14 of Model. The operations keep only the pointer; a read
// pairs it with the deviant of the call.
class ModelFields : public ::Q5X::WithStateFlags<NSInterface::ModelIntf> {
public:
    static constexpr unsigned kTerminateBit = 0;
    static constexpr unsigned kContainerBit = 1;

    SequenceOfParameter getOwnedParameters(::Q5X::Deviant d) override { return {&fOwnedParameters, d}; }
    SequenceOfParameter getGlobalParameters(::Q5X::Deviant d) override { return {&fGlobalParameters, d}; }
    SequenceOfParameter getParameterArguments(::Q5X::Deviant d) override { return {&fParameterArguments, d}; }
    SequenceOfDataStore getGlobalDataStores(::Q5X::Deviant d) override { return {&fGlobalDataStores, d}; }
    SequenceOfDataPort getInports(::Q5X::Deviant d) override { return {&fInports, d}; }
    SequenceOfDataPort getOutports(::Q5X::Deviant d) override { return {&fOutports, d}; }
    SequenceOfFunctionPort getFunctionInports(::Q5X::Deviant d) override { return {&fFunctionInports, d}; }
    SequenceOfFunctionPort getFunctionOutports(::Q5X::Deviant d) override { return {&fFunctionOutports, d}; }
    SequenceOfInterRateData getInterRateSignals(::Q5X::Deviant d) override { return {&fInterRateSignals, d}; }
    SequenceOfRunnable getRunnables(::Q5X::Deviant d) override { return {&fRunnables, d}; }
    ::Q5X::Sequence<::Q5X::Integer> getChecksums(::Q5X::Deviant d) override { return {&fChecksums, d}; }

    void setInitialize(::Q5X::Deviant, Operation const& op) override { fInitialize.set(op.get()); }
    Operation getInitialize(::Q5X::Deviant d) const override { return Operation(kCanonical, fInitialize.get(), d); }

    bool hasTerminate(::Q5X::Deviant) const override { return flag(kTerminateBit); }
    // Clears the bit, releases the operation and nulls the field, so that
    // neither the getter nor the destructor sees the released pointer.
    void removeTerminate(::Q5X::Deviant) override { removeOptional(fTerminate, kTerminateBit); }
    void setTerminate(::Q5X::Deviant, Operation const& op) override { storeOptional(fTerminate, kTerminateBit, op); }
    Operation getTerminate(::Q5X::Deviant d) const override { return Operation(kCanonical, fTerminate.get(), d); }

    SequenceOfSampleTime getSampleTimes(::Q5X::Deviant d) override { return {&fSampleTimes, d}; }

    // Public for the copy's steps, which name them.
    ::Q5X::MultiIndexImpl<Parameter> fOwnedParameters;
    ::Q5X::MultiIndexImpl<Parameter> fGlobalParameters;
    ::Q5X::MultiIndexImpl<Parameter> fParameterArguments;
    ::Q5X::MultiIndexImpl<DataStore> fGlobalDataStores;
    ::Q5X::MultiIndexImpl<DataPort> fInports;
    ::Q5X::MultiIndexImpl<DataPort> fOutports;
    ::Q5X::MultiIndexImpl<FunctionPort> fFunctionInports;
    ::Q5X::MultiIndexImpl<FunctionPort> fFunctionOutports;
    ::Q5X::MultiIndexImpl<InterRateData> fInterRateSignals;
    ::Q5X::MultiIndexImpl<Runnable> fRunnables;
    ::Q5X::MultiIndexImpl<::Q5X::Integer> fChecksums;
    ::Q5X::CountedRef<NSInterface::OperationIntf> fInitialize;
    ::Q5X::CountedRef<NSInterface::OperationIntf> fTerminate;
    ::Q5X::MultiIndexImpl<SampleTime> fSampleTimes;
};

class ModelDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<::Q5X::NamedElementLevel<ModelFields>>, kModelStateSite,
                              ModelFields::kContainerBit> {
public:
    using Interface = NSInterface::ModelIntf;
    using Identity = ModelImpl;
    using ElementImport = ::Veltrane::metamodel::foundation::ElementImport;
    using NamespaceImport = ::Veltrane::metamodel::foundation::NamespaceImport;
    using SequenceOfElementImport = ::Veltrane::metamodel::foundation::SequenceOfElementImport;
    using SequenceOfNamespaceImport = ::Veltrane::metamodel::foundation::SequenceOfNamespaceImport;

    ModelDeviantImpl() = default;
    ~ModelDeviantImpl() override;

    // The foundation Namespace's two lists, last in the state: both tables
    // reach them.
    SequenceOfElementImport getElementImports(::Q5X::Deviant d) override { return {&fElementImports, d}; }
    SequenceOfNamespaceImport getNamespaceImports(::Q5X::Deviant d) override { return {&fNamespaceImports, d}; }

    // Public for the copy's steps, which name them.
    ::Q5X::MultiIndexImpl<ElementImport> fElementImports;
    ::Q5X::MultiIndexImpl<NamespaceImport> fNamespaceImports;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
