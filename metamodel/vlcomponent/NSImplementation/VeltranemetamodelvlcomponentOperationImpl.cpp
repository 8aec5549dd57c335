// The Operation interface bodies and its identity class. The bodies reach
// the state of the object they are called on through the Operation level's
// pair and the state's accessors, so runnables and function ports take them
// unchanged.
#include "VeltranemetamodelvlcomponentOperationImpl.h"

#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "kernel/deviant/Fields.h"
#include "kernel/foundation/OperationSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

OperationImpl::~OperationImpl() = default;

::Q5X::ImmutableClass OperationImpl::metaClass() { return ImmutableOperation::MetaClass(); }

void OperationImpl::unlinkContainedSteps(::Q5X::Deviant d, OperationDeviantImpl* w)
{
    ::Q5X::unlinkOperationContained(w, d, classObjectSelf());
}

void OperationImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::collectOperationContained([&] { return readState(d); }, [&] { return writeState(d); }, d, children);
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Boolean;
using ::Q5X::Deviant;
using ::Q5X::String;
using ::Q5X::setIfChangedVia;

// Texts compare by their UTF-16 units: a case or a trailing blank is written.
bool OperationIntf::hasBody(Deviant) const { return true; }
void OperationIntf::removeBody(Deviant) {}
void OperationIntf::setBody(Deviant d, String const& v)
{
    setIfChangedVia<&OperationIntf::getBody, &OperationIntf::setBody>(this, d, v);
}
String OperationIntf::getBody(Deviant d) const { return getReadDeviant(d)->getBody(d); }

bool OperationIntf::hasLanguage(Deviant) const { return true; }
void OperationIntf::removeLanguage(Deviant) {}
void OperationIntf::setLanguage(Deviant d, String const& v)
{
    setIfChangedVia<&OperationIntf::getLanguage, &OperationIntf::setLanguage>(this, d, v);
}
String OperationIntf::getLanguage(Deviant d) const { return getReadDeviant(d)->getLanguage(d); }

bool OperationIntf::hasIsStatic(Deviant) const { return true; }
void OperationIntf::removeIsStatic(Deviant) {}
void OperationIntf::setIsStatic(Deviant d, Boolean const& v)
{
    setIfChangedVia<&OperationIntf::isStatic, &OperationIntf::setIsStatic>(this, d, v);
}
Boolean OperationIntf::isStatic(Deviant d) const { return getReadDeviant(d)->isStatic(d); }

Operation OperationIntf::This(Deviant d) { return Operation(this, d); }
ImmutableOperation OperationIntf::This(Deviant d) const { return ImmutableOperation(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
