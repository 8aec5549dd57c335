#pragma once
// A model: a class that owns its parameters, ports, inter-rate data, runnables
// and its initialize and terminate operations, refers to global parameters
// and data stores, function outports and sample times, and holds a checksum.
// Its foundation base brings the foundation Namespace as a second base, a
// subobject of its own: conversions to the runtime's interfaces go through
// the primary chain (PrimaryAnchor).
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Model;
class ImmutableModel;
class Operation;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ModelIntf : public ::Veltrane::metamodel::foundation::NSInterface::ClassIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kOwnedParameterId = 1;
    static constexpr unsigned kGlobalParameterId = 2;
    static constexpr unsigned kParameterArgumentId = 3;
    static constexpr unsigned kGlobalDataStoreId = 4;
    static constexpr unsigned kInportId = 5;
    static constexpr unsigned kOutportId = 6;
    static constexpr unsigned kFunctionInportId = 7;
    static constexpr unsigned kFunctionOutportId = 8;
    static constexpr unsigned kInterRateSignalId = 9;
    static constexpr unsigned kRunnableId = 10;
    static constexpr unsigned kChecksumId = 11;
    static constexpr unsigned kInitializeId = 12;
    static constexpr unsigned kTerminateId = 13;
    static constexpr unsigned kSampleTimeId = 14;

    // The chain on which this object's start lies: conversions to the
    // runtime's and the foundation's shared levels go through it.
    using PrimaryAnchor = ::Veltrane::metamodel::foundation::NSInterface::TypeIntf;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The lists: a new view at each call. A containment's association view
    // sets or clears the element's container (or owner); the other form, and
    // both forms of a plain list, change this model's list only.
    virtual SequenceOfParameter getOwnedParameters(::Q5X::Deviant d);
    virtual SequenceOfParameter getOwnedParametersWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfParameter getGlobalParameters(::Q5X::Deviant d);
    virtual SequenceOfParameter getGlobalParametersWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfParameter getParameterArguments(::Q5X::Deviant d);
    virtual SequenceOfParameter getParameterArgumentsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataStore getGlobalDataStores(::Q5X::Deviant d);
    virtual SequenceOfDataStore getGlobalDataStoresWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataPort getInports(::Q5X::Deviant d);
    virtual SequenceOfDataPort getInportsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataPort getOutports(::Q5X::Deviant d);
    virtual SequenceOfDataPort getOutportsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfFunctionPort getFunctionInports(::Q5X::Deviant d);
    virtual SequenceOfFunctionPort getFunctionInportsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfFunctionPort getFunctionOutports(::Q5X::Deviant d);
    virtual SequenceOfFunctionPort getFunctionOutportsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfInterRateData getInterRateSignals(::Q5X::Deviant d);
    virtual SequenceOfInterRateData getInterRateSignalsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfRunnable getRunnables(::Q5X::Deviant d);
    virtual SequenceOfRunnable getRunnablesWithoutAssociation(::Q5X::Deviant d) const;
    // Kept as given: any length, duplicates and order included.
    virtual ::Q5X::Sequence<::Q5X::Integer> getChecksums(::Q5X::Deviant d);
    virtual ::Q5X::Sequence<::Q5X::Integer> getChecksumsWithoutAssociation(::Q5X::Deviant d) const;
    // The contained operations; the partner end is the operation's owner.
    virtual bool hasInitialize(::Q5X::Deviant d) const;
    virtual void removeInitialize(::Q5X::Deviant d);
    virtual void setInitialize(::Q5X::Deviant d, Operation const& op);
    virtual Operation getInitialize(::Q5X::Deviant d) const;
    virtual void removeOnlyInitialize(::Q5X::Deviant d);
    virtual void setOnlyInitialize(::Q5X::Deviant d, Operation const& op);
    virtual bool hasTerminate(::Q5X::Deviant d) const;
    virtual void removeTerminate(::Q5X::Deviant d);
    virtual void setTerminate(::Q5X::Deviant d, Operation const& op);
    virtual Operation getTerminate(::Q5X::Deviant d) const;
    virtual void removeOnlyTerminate(::Q5X::Deviant d);
    virtual void setOnlyTerminate(::Q5X::Deviant d, Operation const& op);
    virtual SequenceOfSampleTime getSampleTimes(::Q5X::Deviant d);
    virtual SequenceOfSampleTime getSampleTimesWithoutAssociation(::Q5X::Deviant d) const;

    using ClassIntf::getReadDeviantI;
    using ClassIntf::getWriteDeviantI;
    virtual ModelIntf const* getReadDeviantI(::Q5X::Deviant, ModelIntf const*) const { return nullptr; }
    virtual ModelIntf* getWriteDeviantI(::Q5X::Deviant, ModelIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ModelIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ClassIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // The derived unions over the parts above (UnionBuilder.h).
    ::Veltrane::metamodel::foundation::SequenceOfOperation getOwnedOperations(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfOperation getOwnedOperationsWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembers(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembersWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElements(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElementsWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    // Handles on this object in d.
    Model This(::Q5X::Deviant d);
    ImmutableModel This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    ModelIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    ModelIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(ModelIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
