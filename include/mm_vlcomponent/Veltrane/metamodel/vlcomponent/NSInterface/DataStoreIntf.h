#pragma once
// A data store memory shown by a component: written by at most one
// runnable, read by any number.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class DataStore;
class ImmutableDataStore;
class Runnable;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class DataStoreIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kWriterGroupId = 1;
    static constexpr unsigned kReaderGroupId = 2;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The writer, the partner end of its dsWrite list.
    virtual bool hasWriterGroup(::Q5X::Deviant d) const;
    virtual void removeWriterGroup(::Q5X::Deviant d);
    virtual void setWriterGroup(::Q5X::Deviant d, Runnable const& writer);
    virtual Runnable getWriterGroup(::Q5X::Deviant d) const;
    virtual void removeOnlyWriterGroup(::Q5X::Deviant d);
    virtual void setOnlyWriterGroup(::Q5X::Deviant d, Runnable const& writer);
    // The readers, the partner end of their dsRead lists: a new view at each call.
    virtual SequenceOfRunnable getReaderGroups(::Q5X::Deviant d);
    virtual SequenceOfRunnable getReaderGroupsWithoutAssociation(::Q5X::Deviant d) const;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual DataStoreIntf const* getReadDeviantI(::Q5X::Deviant, DataStoreIntf const*) const { return nullptr; }
    virtual DataStoreIntf* getWriteDeviantI(::Q5X::Deviant, DataStoreIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<DataStoreIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Handles on this object in d.
    DataStore This(::Q5X::Deviant d);
    ImmutableDataStore This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    DataStoreIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    DataStoreIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(DataStoreIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
