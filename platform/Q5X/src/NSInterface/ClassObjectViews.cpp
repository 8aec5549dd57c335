// The sequence views of a class object. Each call builds a new view over
// the object itself, never over the read state's storage: writes through
// the view must reach the write state (and the walkers clear these views).
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "kernel/containers/sequence/GenericFilteredSequence.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "../views/StereotypeFilter.h"

namespace Q5X::NSInterface {

namespace {
// Property ids of the class-object table.
constexpr unsigned kStereotypes = 5;
constexpr unsigned kToolInfos = 6;

// The runtime's own containees: the applied stereotype instances. A removal
// of anything else is silent.
SequenceOfClassObject stereotypeUnion(SequenceOfStereotypeObject const& stereotypes, Deviant d)
{
    using filtered_sequence_internal::GenericFilteredSequence;
    return SequenceOfClassObject(new GenericFilteredSequence(stereotypes, standin::makeStereotypeFilter()), d);
}

// Tool infos are primitive elements: an untyped handle over the same view.
SequenceOfExternalToolInfo toolInfoView(ClassObjectIntf const* self, Deviant d)
{
    return SequenceOfExternalToolInfo(
        new GenericDeviantSequence(self->cast(ObjectIntf::classInfo()), d, &ClassObjectIntf::sIntrospectiveMethods,
                                   kToolInfos),
        d);
}
} // namespace

SequenceOfStereotypeObject ClassObjectIntf::getAppliedStereotypeInstances(Deviant d)
{
    return makeDeviantSequence<StereotypeObject>(this, d, &sIntrospectiveMethods, kStereotypes);
}

SequenceOfStereotypeObject ClassObjectIntf::getAppliedStereotypeInstancesWithoutAssociation(Deviant d) const
{
    return makeDeviantSequence<StereotypeObject>(this, d, &sIntrospectiveMethods, kStereotypes);
}

SequenceOfExternalToolInfo ClassObjectIntf::getExternalToolInfos(Deviant d)
{
    return toolInfoView(this, d);
}

SequenceOfExternalToolInfo ClassObjectIntf::getExternalToolInfosWithoutAssociation(Deviant d) const
{
    return toolInfoView(this, d);
}

SequenceOfClassObject ClassObjectIntf::getContaineeQ5Xs(Deviant d)
{
    return stereotypeUnion(getAppliedStereotypeInstances(d), d);
}

SequenceOfClassObject ClassObjectIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return stereotypeUnion(getAppliedStereotypeInstancesWithoutAssociation(d), d);
}

} // namespace Q5X::NSInterface
