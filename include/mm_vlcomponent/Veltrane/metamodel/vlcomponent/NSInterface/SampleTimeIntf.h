#pragma once
// A sample time: a mode and a period.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

namespace Veltrane::metamodel::vlcomponent {
class SampleTime;
class ImmutableSampleTime;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class SampleTimeIntf : public ::Veltrane::metamodel::foundation::NSInterface::ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // Attributes cannot be unset: has answers true without reading, remove
    // does nothing. A setter writes, and so copies a state and takes an
    // undo snapshot, only when the value changes; a NaN period always does.
    virtual bool hasMode(::Q5X::Deviant d) const;
    virtual void removeMode(::Q5X::Deviant d);
    virtual void setMode(::Q5X::Deviant d, SampleTimeMode const& mode);
    virtual SampleTimeMode getMode(::Q5X::Deviant d) const;
    virtual void removeOnlyMode(::Q5X::Deviant d);
    virtual void setOnlyMode(::Q5X::Deviant d, SampleTimeMode const& mode);
    virtual bool hasPeriod(::Q5X::Deviant d) const;
    virtual void removePeriod(::Q5X::Deviant d);
    virtual void setPeriod(::Q5X::Deviant d, ::Q5X::Real const& period);
    virtual ::Q5X::Real getPeriod(::Q5X::Deviant d) const;

    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf::getWriteDeviantI;
    virtual SampleTimeIntf const* getReadDeviantI(::Q5X::Deviant, SampleTimeIntf const*) const { return nullptr; }
    virtual SampleTimeIntf* getWriteDeviantI(::Q5X::Deviant, SampleTimeIntf const*) const { return nullptr; }

    // Handles on this object in d.
    SampleTime This(::Q5X::Deviant d);
    ImmutableSampleTime This(::Q5X::Deviant d) const;

    // The state of d: visible in d, respectively writable there (a copy of
    // the visible one on the first write). Null on a state.
    SampleTimeIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    SampleTimeIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<SampleTimeIntf, ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(SampleTimeIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
