#pragma once
// A rate group: an entry point of a model, with the data it accesses, its
// sample time and its task. Function ports take these bodies too: for a
// port, This(d) is the port as a runnable, and its records and views name
// this class's table and ids.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Runnable;
class ImmutableRunnable;
class Task;
class SampleTime;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class RunnableIntf : public OperationIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kDataPortId = 1;
    static constexpr unsigned kDsWriteId = 2;
    static constexpr unsigned kDsReadId = 3;
    static constexpr unsigned kIrReadId = 4;
    static constexpr unsigned kIrWriteId = 5;
    static constexpr unsigned kTaskId = 6;
    static constexpr unsigned kSampleTimeId = 7;
    static constexpr unsigned kFunctionPortId = 8;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The lists: a new view at each call. The association view keeps the
    // partner end in step, the other changes this end only.
    virtual SequenceOfDataPort getDataPorts(::Q5X::Deviant d);
    virtual SequenceOfDataPort getDataPortsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataStore getDsWrites(::Q5X::Deviant d);
    virtual SequenceOfDataStore getDsWritesWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataStore getDsReads(::Q5X::Deviant d);
    virtual SequenceOfDataStore getDsReadsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfInterRateData getIrReads(::Q5X::Deviant d);
    virtual SequenceOfInterRateData getIrReadsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfInterRateData getIrWrites(::Q5X::Deviant d);
    virtual SequenceOfInterRateData getIrWritesWithoutAssociation(::Q5X::Deviant d) const;
    // The task, the partner end of the task's runnables.
    virtual bool hasTask(::Q5X::Deviant d) const;
    virtual void removeTask(::Q5X::Deviant d);
    virtual void setTask(::Q5X::Deviant d, Task const& task);
    virtual Task getTask(::Q5X::Deviant d) const;
    virtual void removeOnlyTask(::Q5X::Deviant d);
    virtual void setOnlyTask(::Q5X::Deviant d, Task const& task);
    // A one-way reference: no partner end, targets of any model.
    virtual bool hasSampleTime(::Q5X::Deviant d) const;
    virtual void removeSampleTime(::Q5X::Deviant d);
    virtual void setSampleTime(::Q5X::Deviant d, SampleTime const& sampleTime);
    virtual SampleTime getSampleTime(::Q5X::Deviant d) const;
    virtual void removeOnlySampleTime(::Q5X::Deviant d);
    virtual void setOnlySampleTime(::Q5X::Deviant d, SampleTime const& sampleTime);
    // The contained function ports; the partner end is each port's container.
    virtual SequenceOfFunctionPort getFunctionPorts(::Q5X::Deviant d);
    virtual SequenceOfFunctionPort getFunctionPortsWithoutAssociation(::Q5X::Deviant d) const;

    using OperationIntf::getReadDeviantI;
    using OperationIntf::getWriteDeviantI;
    virtual RunnableIntf const* getReadDeviantI(::Q5X::Deviant, RunnableIntf const*) const { return nullptr; }
    virtual RunnableIntf* getWriteDeviantI(::Q5X::Deviant, RunnableIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<RunnableIntf,
                                        OperationIntf, ::Veltrane::metamodel::foundation::NSInterface::OperationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Stereotype instances, comments, imports, owned parameters, then the
    // function ports.
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    // Handles on this object in d; a function port answers itself as a runnable.
    Runnable This(::Q5X::Deviant d);
    ImmutableRunnable This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    RunnableIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    RunnableIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(RunnableIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
