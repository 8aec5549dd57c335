#pragma once
// An inport or outport of a model, accessed by one runnable at one sample
// time.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"

namespace Veltrane::metamodel::vlcomponent {
class DataPort;
class ImmutableDataPort;
class Runnable;
class SampleTime;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class DataPortIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kRunnableId = 1;
    static constexpr unsigned kSampleTimeId = 2;
    static constexpr unsigned kIsFrameId = 3;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The runnable, the partner end of its dataPort list.
    virtual bool hasRunnable(::Q5X::Deviant d) const;
    virtual void removeRunnable(::Q5X::Deviant d);
    virtual void setRunnable(::Q5X::Deviant d, Runnable const& runnable);
    virtual Runnable getRunnable(::Q5X::Deviant d) const;
    virtual void removeOnlyRunnable(::Q5X::Deviant d);
    virtual void setOnlyRunnable(::Q5X::Deviant d, Runnable const& runnable);
    // A one-way reference: no partner end, targets of any model.
    virtual bool hasSampleTime(::Q5X::Deviant d) const;
    virtual void removeSampleTime(::Q5X::Deviant d);
    virtual void setSampleTime(::Q5X::Deviant d, SampleTime const& sampleTime);
    virtual SampleTime getSampleTime(::Q5X::Deviant d) const;
    virtual void removeOnlySampleTime(::Q5X::Deviant d);
    virtual void setOnlySampleTime(::Q5X::Deviant d, SampleTime const& sampleTime);
    // An attribute: has answers true, remove does nothing, an equal value
    // writes nothing.
    virtual bool hasIsFrame(::Q5X::Deviant d) const;
    virtual void removeIsFrame(::Q5X::Deviant d);
    virtual void setIsFrame(::Q5X::Deviant d, ::Q5X::Boolean const& isFrame);
    virtual ::Q5X::Boolean isFrame(::Q5X::Deviant d) const;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual DataPortIntf const* getReadDeviantI(::Q5X::Deviant, DataPortIntf const*) const { return nullptr; }
    virtual DataPortIntf* getWriteDeviantI(::Q5X::Deviant, DataPortIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<DataPortIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Handles on this object in d.
    DataPort This(::Q5X::Deviant d);
    ImmutableDataPort This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    DataPortIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    DataPortIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(DataPortIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
