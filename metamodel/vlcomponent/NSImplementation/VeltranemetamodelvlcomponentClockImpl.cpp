// The Clock interface bodies and its identity class. The attributes reach
// the fields of the state of the asked deviant through the Clock level's
// pair.
#include "VeltranemetamodelvlcomponentClockImpl.h"

#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionBuilder.h"
#include "kernel/deviant/Fields.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

ClockImpl::~ClockImpl() = default;

::Q5X::ImmutableClass ClockImpl::metaClass() { return ImmutableClock::MetaClass(); }

// The tasks are read through w, the state handed in, while collectContainedSteps reads through the
// object itself. classObjectSelf() names this clock as the container the tasks leave; an empty
// list makes no call.
void ClockImpl::unlinkContainedSteps(::Q5X::Deviant d, ClockDeviantImpl* w)
{
    ::Q5X::attempt([&] {
        auto const tasks = w->getSpawnedTasks(d);
        if (!tasks.empty())
            ::Q5X::unlinkEach(tasks, d, classObjectSelf());
    });
}

// Must cover the same containments as unlinkContainedSteps: one added to the class needs a step in
// both.
void ClockImpl::collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    ::Q5X::attempt([&] { ::Q5X::collectAndClear(children, getSpawnedTasksWithoutAssociation(d)); });
}

} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::Deviant;
using ::Q5X::readField;
using ::Q5X::setIfChanged;
using Fields = NSImplementation::ClockFields;

namespace {
// The partner end of a containment is the runtime's container property.
using SpawnedTasksEnd = ::Q5X::ListEnd<Task, &ClockIntf::sIntrospectiveMethods, ClockIntf::kSpawnedTaskId,
                                       &::Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods, 3>;
} // namespace

bool ClockIntf::hasTickSize(Deviant) const { return true; }
// Empty because the attribute has no unset state: after setTickSize(d, 0.5) and a remove,
// hasTickSize(d) is still true and getTickSize(d) still gives 0.5. Going back to another value
// takes a set.
void ClockIntf::removeTickSize(Deviant) {}
void ClockIntf::setTickSize(Deviant d, ::Q5X::Real const& v) { setIfChanged<&Fields::fTickSize>(this, d, v); }
::Q5X::Real ClockIntf::getTickSize(Deviant d) const { return readField<&Fields::fTickSize>(this, d); }

// Presence is fixed and removal keeps the value, as for the tick size. The two attributes have
// separate fields, and setting one does not adjust the other.
bool ClockIntf::hasLifeSpan(Deviant) const { return true; }
void ClockIntf::removeLifeSpan(Deviant) {}
void ClockIntf::setLifeSpan(Deviant d, ::Q5X::Real const& v) { setIfChanged<&Fields::fLifeSpan>(this, d, v); }
::Q5X::Real ClockIntf::getLifeSpan(Deviant d) const { return readField<&Fields::fLifeSpan>(this, d); }

SequenceOfTask ClockIntf::getSpawnedTasks(Deviant d) { return SpawnedTasksEnd::get(this, d); }
SequenceOfTask ClockIntf::getSpawnedTasksWithoutAssociation(Deviant d) const
{
    return SpawnedTasksEnd::withoutAssociation(this, d);
}

::Q5X::SequenceOfClassObject ClockIntf::getContaineeQ5Xs(Deviant d)
{
    // The clock's own containment, the tasks, joins the inherited stereotypes and comments, in
    // that order. A new containment must be added here, in the twin below and in the walker steps.
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstances(d), getOwnedComments(d), getSpawnedTasks(d)));
}

::Q5X::SequenceOfClassObject ClockIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    // Same three parts in the same order as getContaineeQ5Xs. This body is const and
    // getSpawnedTasks is not, so the tasks have to come from the read without association.
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstancesWithoutAssociation(d),
                               getOwnedCommentsWithoutAssociation(d), getSpawnedTasksWithoutAssociation(d)));
}

Clock ClockIntf::This(Deviant d) { return Clock(this, d); }
ImmutableClock ClockIntf::This(Deviant d) const { return ImmutableClock(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
