#pragma once
// The values of one DataStore in one deviant: its writer and its readers,
// then the data-attribute block one has-bit up and the runtime's back
// references. Has-bits: writer 0, default value 1, owned type 2, container 3.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/DataAttributeBlock.h"
#include "kernel/deviant/StateBase.h"
#include "kernel/deviant/StateFlags.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class DataStoreImpl;

inline constexpr ::Q5X::StateSite kDataStoreStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentDataStoreDeviantImpl",
    /*hasId*/ 348, /*removeId*/ 357, /*setId*/ 366, /*getId*/ 374, /*createRootDeviation*/ 561,
    /*internal_deviationAssign*/ 431};

// Property 1 WriterGroup (optional, bit 0) and property 2 ReaderGroup.
class DataStoreFields : public ::Q5X::StateFlags<NSInterface::DataStoreIntf> {
public:
    static constexpr unsigned kWriterGroupBit = 0;

    bool hasWriterGroup(::Q5X::Deviant) const override { return flag(kWriterGroupBit); }
    void removeWriterGroup(::Q5X::Deviant) override { removeOptional(fWriterGroup, kWriterGroupBit); }
    void setWriterGroup(::Q5X::Deviant, Runnable const& writer) override
    {
        storeOptional(fWriterGroup, kWriterGroupBit, writer);
    }
    Runnable getWriterGroup(::Q5X::Deviant d) const override { return Runnable(kCanonical, fWriterGroup.get(), d); }
    SequenceOfRunnable getReaderGroups(::Q5X::Deviant d) override { return SequenceOfRunnable(&fReaderGroups, d); }

    // Public for the copy's steps, which name them.
    ::Q5X::CountedRef<NSInterface::RunnableIntf> fWriterGroup;
    ::Q5X::MultiIndexImpl<Runnable> fReaderGroups;
};

using DataStoreBlock = ::Q5X::DataAttributeBlock<DataStoreFields, 1>;

class DataStoreDeviantImpl final
    : public ::Q5X::StateBase<DataStoreBlock, kDataStoreStateSite, DataStoreBlock::kContainerBit> {
public:
    using Interface = NSInterface::DataStoreIntf;
    using Identity = DataStoreImpl;

    DataStoreDeviantImpl() = default;
    ~DataStoreDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
