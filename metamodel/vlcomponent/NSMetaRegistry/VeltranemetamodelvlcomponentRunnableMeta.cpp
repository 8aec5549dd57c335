// The description of the metaclass Runnable, an entry-point behavior: the data it accesses, its
// task and sample time.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentRunnableImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "The concept Runnable is used to describe an entry-point behavior of the component. It "
    "represents the algorithm part (e.g. step fcn) of the model.\n\n"
    "Note, a Runnable could be associated with one or more sample times. However, for deployment, it "
    "will associated with atmost one task. A good example is the single-rate-multi-task "
    "configuration.";

// Property numbers count from 1 in each class, so an opposite needs both class and number. irRead
// is 4 here and points to InterRateData 1, ReaderGroup, which points back to Runnable 4; irWrite
// is 5 and pairs with WriterGroup, 2, in the same way. Moving either of them in this list means
// changing the numbers in InterRateData as well. Properties 1 to 6 have such an opposite,
// sampleTime and functionPort do not. functionPort refers to a class that itself derives from
// Runnable, so a function port inherits this whole list.
auto gProperties = properties(
    reference(1, "dataPort", kDataPort, kAny, "DataPorts accessed by this rate group.").withOpposite(kDataPort, 1),
    reference(2, "dsWrite", kDataStore, kAny,
        "Data stores written in this rate group.").withOpposite(kDataStore, 1),
    reference(3, "dsRead", kDataStore, kAny, "Data stores read by this rate group.").withOpposite(kDataStore, 2),
    reference(4, "irRead", kInterRateData, kAny,
        "Inter rate data/signals read by this rate group.").withOpposite(kInterRateData, 1),
    reference(5, "irWrite", kInterRateData, kAny,
        "inter rate data/signals written by this rate group.").withOpposite(kInterRateData, 2),
    reference(6, "task", kTask, kOptional,
        "The deployment attributes of this Runnable as described by a task.").withOpposite(kTask, 1),
    reference(7, "sampleTime", kSampleTime, kOne, nullptr),
    reference(8, "functionPort", kFunctionPort, kAny, nullptr, "", "runnable").containedIn(kContaineeQ5Xs));

State gState;
// Operation is described in this package, and its three private attributes are numbered from 1 as
// well. The numbers do not collide because each class has its own list and its own rows.
constexpr ::Q5X::MetaReference kSuperclass = kOperation.self();
// staticUpdateOperationMeta is stored here as a function and not called, so defining this
// description does not require that Operation's metaclass exists yet.
constexpr Description kDescription{
    "Runnable", "Veltrane.metamodel.vlcomponent.Runnable", false, &gDocumentation,
    staticUpdateOperationMeta, gState, gProperties, NSInterface::RunnableIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentRunnableMeta"};
using NSInterface::RunnableIntf;
using Rows = reflective::Rows<RunnableIntf>;
// The rows must keep the order of the properties above, after the empty entry 0. The kind follows
// the multiplicity: task is kOptional, so row 6 is optional and adds hasTask, which tells whether
// a task is set; sampleTime is kOne, so row 7 is required and has no such test; the others are
// kAny and use multi. A change of multiplicity above therefore needs another kind of row here.
constexpr reflective::Row<RunnableIntf> kRows[] = {
    {},
    Rows::multi<&RunnableIntf::getDataPorts, &RunnableIntf::getDataPortsWithoutAssociation>(),
    Rows::multi<&RunnableIntf::getDsWrites, &RunnableIntf::getDsWritesWithoutAssociation>(),
    Rows::multi<&RunnableIntf::getDsReads, &RunnableIntf::getDsReadsWithoutAssociation>(),
    Rows::multi<&RunnableIntf::getIrReads, &RunnableIntf::getIrReadsWithoutAssociation>(),
    Rows::multi<&RunnableIntf::getIrWrites, &RunnableIntf::getIrWritesWithoutAssociation>(),
    Rows::optional<&RunnableIntf::getTask, &RunnableIntf::hasTask, &RunnableIntf::setTask, &RunnableIntf::removeTask, &RunnableIntf::setOnlyTask,
                   &RunnableIntf::removeOnlyTask>(),
    Rows::required<&RunnableIntf::getSampleTime, &RunnableIntf::setSampleTime, &RunnableIntf::removeSampleTime, &RunnableIntf::setOnlySampleTime,
                   &RunnableIntf::removeOnlySampleTime>(),
    Rows::multi<&RunnableIntf::getFunctionPorts, &RunnableIntf::getFunctionPortsWithoutAssociation>(),
};
using Reflective = reflective::Frame<RunnableIntf, kRows, kSite, RunnableImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetRunnableMeta() { return gState.slot; }
void staticCreateRunnableMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
// FunctionPort's description names this function as its superclass update, so it serves that
// subclass as well as Runnable itself.
void staticUpdateRunnableMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyRunnableMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::RunnableIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::RunnableIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::RunnableIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
