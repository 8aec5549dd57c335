#pragma once
// A clock with a tick size and a life span; it spawns and owns tasks.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Clock;
class ImmutableClock;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ClockIntf : public ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kTickSizeId = 1;
    static constexpr unsigned kLifeSpanId = 2;
    static constexpr unsigned kSpawnedTaskId = 3;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // Attributes: has answers true, remove does nothing, an equal value (as
    // doubles: a NaN is always written) writes nothing.
    virtual bool hasTickSize(::Q5X::Deviant d) const;
    virtual void removeTickSize(::Q5X::Deviant d);
    virtual void setTickSize(::Q5X::Deviant d, ::Q5X::Real const& tickSize);
    virtual ::Q5X::Real getTickSize(::Q5X::Deviant d) const;
    virtual bool hasLifeSpan(::Q5X::Deviant d) const;
    virtual void removeLifeSpan(::Q5X::Deviant d);
    virtual void setLifeSpan(::Q5X::Deviant d, ::Q5X::Real const& lifeSpan);
    virtual ::Q5X::Real getLifeSpan(::Q5X::Deviant d) const;
    // The spawned tasks, a new view at each call; the association view makes
    // this clock the container of a task added through it.
    virtual SequenceOfTask getSpawnedTasks(::Q5X::Deviant d);
    virtual SequenceOfTask getSpawnedTasksWithoutAssociation(::Q5X::Deviant d) const;

    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getWriteDeviantI;
    virtual ClockIntf const* getReadDeviantI(::Q5X::Deviant, ClockIntf const*) const { return nullptr; }
    virtual ClockIntf* getWriteDeviantI(::Q5X::Deviant, ClockIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ClockIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // Stereotype instances, comments, then the spawned tasks.
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    // Handles on this object in d.
    Clock This(::Q5X::Deviant d);
    ImmutableClock This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    ClockIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    ClockIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(ClockIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
