// The description of the metaclass FunctionPort, a function-call port, a runnable without
// properties of its own.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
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

// The list is empty because FunctionPort adds no properties to those of Runnable. kNoRows in
// Reflective below has to agree with it: a first property here would also need a row table whose
// entry 0 is left empty, as in the metaclasses that have properties.
auto gProperties = properties();

State gState;
// The superclass is named twice, here and by staticUpdateRunnableMeta in kDescription, and the two
// must change together. The introspective table at the end of the file takes the address of this
// constant, so it has to keep static storage.
constexpr ::Q5X::MetaReference kSuperclass = kRunnable.self();
// The description can be constexpr although gState and gDocumentation can change, because it
// refers to them and does not copy their contents.
constexpr Description kDescription{
    "FunctionPort", "Veltrane.metamodel.vlcomponent.FunctionPort", false, &gDocumentation,
    staticUpdateRunnableMeta, gState, gProperties, NSInterface::FunctionPortIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentFunctionPortMeta"};
using Reflective = reflective::Frame<NSInterface::FunctionPortIntf, reflective::kNoRows<NSInterface::FunctionPortIntf>, kSite>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetFunctionPortMeta() { return gState.slot; }
void staticCreateFunctionPortMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
// kDescription gives update a route up the hierarchy: it names the update function of Runnable,
// whose description names that of Operation, where kOfAnotherPackage ends the chain.
void staticUpdateFunctionPortMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyFunctionPortMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::FunctionPortIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::FunctionPortIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::FunctionPortIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
