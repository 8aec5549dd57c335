// The SampleTime state and its copy: the two attributes, the owned
// comments, then the runtime's steps.
#include "VeltranemetamodelvlcomponentSampleTimeDeviantImpl.h"

#include "kernel/deviant/GuardedStep.h"
#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
SampleTimeDeviantImpl::~SampleTimeDeviantImpl() = default;
} // namespace NSImplementation

namespace NSInterface {

// Each property is one guarded step; a setter runs only for a value that
// differs, compared by its type (the period by its bits, so a -0.0 stays).
void SampleTimeIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                              ::Q5X::Deviant sourceDeviant)
{
    using NSImplementation::kSampleTimeStateSite;
    SampleTimeIntf* from =
        ::Q5X::sourceOf<SampleTimeIntf>(source, kSampleTimeStateSite.source, kSampleTimeStateSite.copySourceLine);
    ::Q5X::attempt([&] {
        SampleTimeMode const mode = from->getMode(sourceDeviant);
        if (getMode(d) != mode)
            setMode(d, mode);
    });
    ::Q5X::attempt([&] {
        ::Q5X::Real const period = from->getPeriod(sourceDeviant);
        if (!::Q5X::sameBits(getPeriod(d), period))
            setPeriod(d, period);
    });
    ::Q5X::copyElementSteps(this, d, from, sourceDeviant);
    ::Q5X::copyRuntimeSteps(this, d, from, sourceDeviant);
}

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
