// The description of the metaclass Clock, a clock and the tasks it spawns.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentClockImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// The class has no text. kDescription still gets the address of this variable, which is not null,
// so it is the pointer stored here that tells whether there is documentation.
char const* gDocumentation = nullptr;

auto gProperties = properties(
    attribute(1, "TickSize", kReal, kOne, nullptr),
    attribute(2, "LifeSpan", kReal, kOne, nullptr),
    reference(3, "SpawnedTask", kTask, kAny, nullptr, "", "clock").containedIn(kContaineeQ5Xs));

State gState;
// The superclass is not handed to kDescription. It goes by address into reflectiveTable at the end
// of the file, so this constant needs static storage.
constexpr ::Q5X::MetaReference kSuperclass = kFoundationPackageableElement.self();
constexpr Description kDescription{
    "Clock", "Veltrane.metamodel.vlcomponent.Clock", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::ClockIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentClockMeta"};
using NSInterface::ClockIntf;
using Rows = reflective::Rows<ClockIntf>;
// TickSize and LifeSpan name no setOnly or removeOnly, so setOnlySingleValued on id 1 raises
// although setSingleValued dispatches it. SpawnedTask names no view, so getMultiValued on id 3
// gives the getter's own sequence whether or not the object view is asked.
constexpr reflective::Row<ClockIntf> kRows[] = {
    {},
    Rows::required<&ClockIntf::getTickSize, &ClockIntf::setTickSize, &ClockIntf::removeTickSize>(),
    Rows::required<&ClockIntf::getLifeSpan, &ClockIntf::setLifeSpan, &ClockIntf::removeLifeSpan>(),
    Rows::multi<&ClockIntf::getSpawnedTasks, &ClockIntf::getSpawnedTasksWithoutAssociation>(),
};
using Reflective = reflective::Frame<ClockIntf, kRows, kSite, ClockImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetClockMeta() { return gState.slot; }
void staticCreateClockMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateClockMeta(::Q5X::Factory factory) { update(kDescription, factory); }
// Both arguments are ignored: destroy gets the description alone, and through it gState.
void staticDestroyClockMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::ClockIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::ClockIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::ClockIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
