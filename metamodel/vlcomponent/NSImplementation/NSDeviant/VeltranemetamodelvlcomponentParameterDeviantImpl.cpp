// The Parameter state and its copy: the data-attribute block, then the
// runtime's steps.
#include "VeltranemetamodelvlcomponentParameterDeviantImpl.h"

#include "kernel/deviant/StateCopy.h"

namespace Veltrane::metamodel::vlcomponent {

// Being the class's only virtual member defined out of line, this anchors the vtable in this file
// on key-function ABIs.
NSImplementation::ParameterDeviantImpl::~ParameterDeviantImpl() = default;

// An interface member, defined beside the state because copySides needs the complete
// ParameterDeviantImpl; it writes this object's values in d from source's in sourceDeviant.
void NSInterface::ParameterIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                          ::Q5X::Deviant sourceDeviant)
{
    auto const copy = ::Q5X::copySides<NSImplementation::ParameterDeviantImpl>(this, d, source, sourceDeviant,
                                                                               NSImplementation::kParameterStateSite);
    ::Q5X::copyDataAttributeSteps<VLDataAttributeIntf>(copy);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
