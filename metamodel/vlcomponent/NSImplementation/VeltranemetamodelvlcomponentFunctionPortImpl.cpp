// The FunctionPort identity class and its handles; every property body is
// the Runnable one.
#include "VeltranemetamodelvlcomponentFunctionPortImpl.h"

#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"

namespace Veltrane::metamodel::vlcomponent {

NSImplementation::FunctionPortImpl::~FunctionPortImpl() = default;

::Q5X::ImmutableClass NSImplementation::FunctionPortImpl::metaClass() { return ImmutableFunctionPort::MetaClass(); }

FunctionPort NSInterface::FunctionPortIntf::This(::Q5X::Deviant d) { return FunctionPort(this, d); }
ImmutableFunctionPort NSInterface::FunctionPortIntf::This(::Q5X::Deviant d) const
{
    return ImmutableFunctionPort(this, d);
}

} // namespace Veltrane::metamodel::vlcomponent
