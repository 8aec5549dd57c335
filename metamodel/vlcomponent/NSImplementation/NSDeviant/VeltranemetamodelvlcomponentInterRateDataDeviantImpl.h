#pragma once
// The values of one InterRateData in one deviant: its reader and writer,
// its two Booleans (true by default), then the data-attribute block and the
// runtime's back references. Has-bits: default value 0, owned type 1,
// container 2.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/DataAttributeBlock.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class InterRateDataImpl;

inline constexpr ::Q5X::StateSite kInterRateDataStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentInterRateDataDeviantImpl",
    /*hasId*/ 356, /*removeId*/ 365, /*setId*/ 374, /*getId*/ 382, /*createRootDeviation*/ 583,
    /*internal_deviationAssign*/ 439};

// Properties 1 ReaderGroup and 2 WriterGroup (required references, no
// has-bit), 3 RequireDataIntegrity and 4 RequireDeterministicTransfer.
class InterRateDataFields : public NSInterface::InterRateDataIntf {
public:
    // The identity whose table holds these fields' states.
    using Identity = InterRateDataImpl;

    void setReaderGroup(::Q5X::Deviant, Runnable const& reader) override { fReaderGroup.set(reader.get()); }
    Runnable getReaderGroup(::Q5X::Deviant d) const override { return Runnable(kCanonical, fReaderGroup.get(), d); }
    void setWriterGroup(::Q5X::Deviant, Runnable const& writer) override { fWriterGroup.set(writer.get()); }
    Runnable getWriterGroup(::Q5X::Deviant d) const override { return Runnable(kCanonical, fWriterGroup.get(), d); }
    void setRequireDataIntegrity(::Q5X::Deviant, ::Q5X::Boolean const& value) override
    {
        fRequireDataIntegrity = value;
    }
    ::Q5X::Boolean getRequireDataIntegrity(::Q5X::Deviant) const override { return fRequireDataIntegrity; }
    void setRequireDeterministicTransfer(::Q5X::Deviant, ::Q5X::Boolean const& value) override
    {
        fRequireDeterministicTransfer = value;
    }
    ::Q5X::Boolean getRequireDeterministicTransfer(::Q5X::Deviant) const override
    {
        return fRequireDeterministicTransfer;
    }

    // Public for the copy's steps, which name them.
    ::Q5X::CountedRef<NSInterface::RunnableIntf> fReaderGroup;
    ::Q5X::CountedRef<NSInterface::RunnableIntf> fWriterGroup;
    // The interface bodies reach the Booleans directly too.
    ::Q5X::Boolean fRequireDataIntegrity{true};
    ::Q5X::Boolean fRequireDeterministicTransfer{true};
};

using InterRateDataBlock = ::Q5X::DataAttributeBlock<InterRateDataFields, 0>;

class InterRateDataDeviantImpl final
    : public ::Q5X::StateBase<InterRateDataBlock, kInterRateDataStateSite, InterRateDataBlock::kContainerBit> {
public:
    using Interface = NSInterface::InterRateDataIntf;

    InterRateDataDeviantImpl() = default;
    ~InterRateDataDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
