// The Parameter identity class and the members of its interface: its
// property operations are the data attribute's, the foundation's and the
// state's.
#include "VeltranemetamodelvlcomponentParameterImpl.h"

#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "kernel/foundation/DataAttributeSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

ParameterImpl::~ParameterImpl() = default;

::Q5X::ImmutableClass ParameterImpl::metaClass() { return ImmutableParameter::MetaClass(); }

void ParameterImpl::unlinkContainedSteps(::Q5X::Deviant d, ParameterDeviantImpl* w)
{
    ::Q5X::unlinkDataAttributeContained(w, d, classObjectSelf());
}

void ParameterImpl::unlinkReferenceSteps(::Q5X::Deviant d, ParameterDeviantImpl* w)
{
    ::Q5X::unlinkDataAttributeType(w, d, &NSInterface::VLDataAttributeIntf::sIntrospectiveMethods,
                                   NSInterface::VLDataAttributeIntf::kVLDataAttributeTypeId);
}

void ParameterImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::collectDataAttributeContained(this, d, children);
}

} // namespace NSImplementation

Parameter NSInterface::ParameterIntf::This(::Q5X::Deviant d) { return Parameter(this, d); }
ImmutableParameter NSInterface::ParameterIntf::This(::Q5X::Deviant d) const { return ImmutableParameter(this, d); }

} // namespace Veltrane::metamodel::vlcomponent
