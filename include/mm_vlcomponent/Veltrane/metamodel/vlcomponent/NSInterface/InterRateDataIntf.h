#pragma once
// Data written by one runnable and read by another: a critical section
// between two rate groups.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"

namespace Veltrane::metamodel::vlcomponent {
class InterRateData;
class ImmutableInterRateData;
class Runnable;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class InterRateDataIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kReaderGroupId = 1;
    static constexpr unsigned kWriterGroupId = 2;
    static constexpr unsigned kRequireDataIntegrityId = 3;
    static constexpr unsigned kRequireDeterministicTransferId = 4;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The reader and the writer, partner ends of their irRead and irWrite lists.
    virtual bool hasReaderGroup(::Q5X::Deviant d) const;
    virtual void removeReaderGroup(::Q5X::Deviant d);
    virtual void setReaderGroup(::Q5X::Deviant d, Runnable const& reader);
    virtual Runnable getReaderGroup(::Q5X::Deviant d) const;
    virtual void removeOnlyReaderGroup(::Q5X::Deviant d);
    virtual void setOnlyReaderGroup(::Q5X::Deviant d, Runnable const& reader);
    virtual bool hasWriterGroup(::Q5X::Deviant d) const;
    virtual void removeWriterGroup(::Q5X::Deviant d);
    virtual void setWriterGroup(::Q5X::Deviant d, Runnable const& writer);
    virtual Runnable getWriterGroup(::Q5X::Deviant d) const;
    virtual void removeOnlyWriterGroup(::Q5X::Deviant d);
    virtual void setOnlyWriterGroup(::Q5X::Deviant d, Runnable const& writer);
    // Attributes: has answers true, remove does nothing, an equal value
    // writes nothing.
    virtual bool hasRequireDataIntegrity(::Q5X::Deviant d) const;
    virtual void removeRequireDataIntegrity(::Q5X::Deviant d);
    virtual void setRequireDataIntegrity(::Q5X::Deviant d, ::Q5X::Boolean const& value);
    virtual ::Q5X::Boolean getRequireDataIntegrity(::Q5X::Deviant d) const;
    virtual bool hasRequireDeterministicTransfer(::Q5X::Deviant d) const;
    virtual void removeRequireDeterministicTransfer(::Q5X::Deviant d);
    virtual void setRequireDeterministicTransfer(::Q5X::Deviant d, ::Q5X::Boolean const& value);
    virtual ::Q5X::Boolean getRequireDeterministicTransfer(::Q5X::Deviant d) const;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual InterRateDataIntf const* getReadDeviantI(::Q5X::Deviant, InterRateDataIntf const*) const { return nullptr; }
    virtual InterRateDataIntf* getWriteDeviantI(::Q5X::Deviant, InterRateDataIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<InterRateDataIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Handles on this object in d.
    InterRateData This(::Q5X::Deviant d);
    ImmutableInterRateData This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    InterRateDataIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    InterRateDataIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(InterRateDataIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
