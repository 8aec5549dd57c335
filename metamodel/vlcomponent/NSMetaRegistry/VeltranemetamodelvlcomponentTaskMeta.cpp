// The description of the metaclass Task, the deployment of rate groups.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentTaskImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// Ties the Task interface to the runtime's reflection. The property array, the state and the
// superclass reference feed one constant description, which the create, update and destroy
// functions hand to shared helpers; the rows pair the same properties with TaskIntf accessors for
// reflective calls. The package creates its metaclasses first and updates them afterwards.
char const* gDocumentation =
    "An abstract meta-class used to capture the deployment aspects of a rate group. \n\n"
    "The concept serves the deployment of the component only; it does not denote a task of the "
    "operating system onto which the implementation is deployed.\n\n"
    "The deployment aspect of a Runnable, captured by its task, and its sample-time aspect, captured "
    "by its sample time, are separate concepts.";

// The numbers 1 and 2 must agree with the positions in kRows. Runnable is many-valued and names
// number 6 of Runnable as its other end, so renumbering there has to be followed here.
auto gProperties = properties(
    reference(1, "Runnable", kRunnable, kAny, "The associated rate-group.").withOpposite(kRunnable, 6),
    attribute(2, "Priority", kInteger, kOne,
        "The priority of this task. Helps to determine if the associated Runnable is preemptible."));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kFoundationPackageableElement.self();
// The flag is false although the documentation text says abstract: the frame below is given
// TaskImpl, whereas VLDataAttribute has true and no implementation class.
constexpr Description kDescription{
    "Task", "Veltrane.metamodel.vlcomponent.Task", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::TaskIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentTaskMeta"};
using NSInterface::TaskIntf;
using Rows = reflective::Rows<TaskIntf>;
// The empty row fills index 0, so that a property's number is its index: 1 reaches the runnables,
// 2 the priority.
constexpr reflective::Row<TaskIntf> kRows[] = {
    {},
    Rows::multi<&TaskIntf::getRunnables, &TaskIntf::getRunnablesWithoutAssociation>(),
    Rows::required<&TaskIntf::getPriority, &TaskIntf::setPriority, &TaskIntf::removePriority>(),
};
using Reflective = reflective::Frame<TaskIntf, kRows, kSite, TaskImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetTaskMeta() { return gState.slot; }
void staticCreateTaskMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateTaskMeta(::Q5X::Factory factory) { update(kDescription, factory); }
// Both handles are ignored; the description alone leads to the state to be cleared up.
void staticDestroyTaskMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::TaskIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::TaskIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::TaskIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
