// The description of the metaclass FunctionPort, a function-call port, a runnable without
// properties of its own.
#include "MetaDescription.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "Corresponds to a function-call port in the model. \n\n"
    "Note, in k4r a function-call signal is not propagated across the component boundary: the "
    "component is triggered through its function-call inports only, and a function-call outport ends "
    "at the boundary.\n\n"
    "In k5r the function-call outports of the component are propagated to its caller, which triggers "
    "the connected behavior as if it were called from inside the component.\n\n"
    "In both releases a function-call port carries the sample time of the behavior that it triggers; "
    "it does not add a rate group of its own.";

auto gProperties = properties();

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kRunnable.self();
constexpr Description kDescription{
    "FunctionPort", "Veltrane.metamodel.vlcomponent.FunctionPort", false, &gDocumentation,
    staticUpdateRunnableMeta, gState, gProperties, NSInterface::FunctionPortIntf::sIntrospectiveMethods};

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetFunctionPortMeta() { return gState.slot; }
void staticCreateFunctionPortMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateFunctionPortMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyFunctionPortMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

::Q5X::IntrospectiveMethods NSInterface::FunctionPortIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable(NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
