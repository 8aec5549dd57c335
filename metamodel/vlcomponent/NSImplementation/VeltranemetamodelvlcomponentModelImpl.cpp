// The Model interface bodies and its identity class: the lists, the
// checksum, the two contained operations, the derived unions and the
// destroy walkers' steps.
#include "VeltranemetamodelvlcomponentModelImpl.h"

#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/foundation/SingleContainment.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionBuilder.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {
using M = NSInterface::ModelIntf;
using ::Q5X::Deviant;
using FoundationElement = ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
// Declared outside both nested namespaces because the walker steps and the interface bodies use it
// alike.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &M::sIntrospectiveMethods;
// Table and id together name the partner end of an element that has this model as its container.
// The id means something only within this table, so the two must be passed as a pair.
constexpr ::Q5X::IntrospectiveMethods const* kContainerTable =
    &::Q5X::NSInterface::ClassObjectIntf::sIntrospectiveMethods;
constexpr unsigned kContainerId = 3;
// The other partner end, the foundation element's owner. It serves function inports, runnables and
// the two single operations, while parameters, data ports and inter-rate data use the container
// pair above.
constexpr ::Q5X::IntrospectiveMethods const* kOwnerTable = &FoundationElement::sIntrospectiveMethods;
constexpr unsigned kOwnerId = FoundationElement::kOwnerId;
} // namespace

namespace NSImplementation {

ModelImpl::~ModelImpl() = default;

::Q5X::ImmutableClass ModelImpl::metaClass() { return ImmutableModel::MetaClass(); }

// Containments, then the two operations.
void ModelImpl::unlinkContainedSteps(Deviant d, ModelDeviantImpl* w)
{
    using ::Q5X::attempt;
    using ::Q5X::unlinkEach;
    ::Q5X::NSInterface::ClassObjectIntf const* const me = classObjectSelf();
    // The lists come from w, the deviant state handed in, and me tells the step which object the
    // elements are leaving. Each list has its own attempt, so each is a separate step. Function
    // outports are missing here because the model only refers to them; their records are dropped
    // in unlinkReferenceSteps.
    attempt([&] { unlinkEach(w->getOwnedParameters(d), d, me); });
    attempt([&] { unlinkEach(w->getParameterArguments(d), d, me); });
    attempt([&] { unlinkEach(w->getInports(d), d, me); });
    attempt([&] { unlinkEach(w->getOutports(d), d, me); });
    attempt([&] { unlinkEach(w->getFunctionInports(d), d, me); });
    attempt([&] { unlinkEach(w->getInterRateSignals(d), d, me); });
    attempt([&] { unlinkEach(w->getRunnables(d), d, me); });
    // A single operation is passed as a handle, not as a list. There is no isValid test here,
    // unlike in collectContainedSteps: unlinkContained receives whatever the getter returns.
    attempt([&] { ::Q5X::unlinkContained(w->getInitialize(d), d, me); });
    attempt([&] { ::Q5X::unlinkContained(w->getTerminate(d), d, me); });
}

// After the frame's comments and stereotypes: the imports, then the plain
// lists' records (their targets stay).
void ModelImpl::unlinkReferenceSteps(Deviant d, ModelDeviantImpl* w)
{
    using ::Q5X::attempt;
    using ::Q5X::dropRecords;
    ::Q5X::NSInterface::ClassObjectIntf const* const me = classObjectSelf();
    // The imports are contained elements too, yet they are unlinked in this later step;
    // collectTrailingSteps keeps the same split when the children are gathered.
    attempt([&] { ::Q5X::unlinkEach(w->getElementImports(d), d, me); });
    attempt([&] { ::Q5X::unlinkEach(w->getNamespaceImports(d), d, me); });
    // A record is found by table and property id, so the id must belong to the list beside it;
    // with another list's id the wrong property's records would be dropped. These four are the
    // object lists served by plainList. The checksums use it as well, but they hold integers and
    // have no target to be recorded with.
    attempt([&] { dropRecords(w->getGlobalParameters(d), d, kTable, M::kGlobalParameterId); });
    attempt([&] { dropRecords(w->getGlobalDataStores(d), d, kTable, M::kGlobalDataStoreId); });
    attempt([&] { dropRecords(w->getFunctionOutports(d), d, kTable, M::kFunctionOutportId); });
    attempt([&] { dropRecords(w->getSampleTimes(d), d, kTable, M::kSampleTimeId); });
}

// Follows the order of unlinkContainedSteps, but reads the const lists without association. The
// children vector keeps the handles after the model's own lists are emptied, so a caller can still
// reach the objects. A containment added to the model needs a line here, one in
// unlinkContainedSteps and an entry in both forms of getContaineeQ5Xs.
void ModelImpl::collectContainedSteps(Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    using ::Q5X::attempt;
    using ::Q5X::collectAndClear;
    attempt([&] { collectAndClear(children, getOwnedParametersWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getParameterArgumentsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getInportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getOutportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getFunctionInportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getInterRateSignalsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getRunnablesWithoutAssociation(d)); });
    // The field is emptied through setOnly, which clears the operation's
    // owner when it is this model.
    attempt([&] {
        // The handle is taken and stored before the field is emptied, since the getter could not
        // return the operation afterwards. The return leaves only this lambda, so a model without
        // an initialize operation still goes on to terminate.
        Operation const op = getInitialize(d);
        if (!op.isValid())
            return;
        children.push_back(::Q5X::convertHandle<::Q5X::ClassObject>(op));
        setOnlyInitialize(d, Operation());
    });
    attempt([&] {
        // Same order as for initialize: read, store, then empty. The early return is an ordinary
        // case here, as terminate is optional: its lower bound in the unions is 0.
        Operation const op = getTerminate(d);
        if (!op.isValid())
            return;
        children.push_back(::Q5X::convertHandle<::Q5X::ClassObject>(op));
        setOnlyTerminate(d, Operation());
    });
}

// Collects the two import lists, which collectContainedSteps leaves out. Comments and stereotypes
// appear in neither method, as the frame deals with them before these steps.
void ModelImpl::collectTrailingSteps(Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    using ::Q5X::attempt;
    using ::Q5X::collectAndClear;
    attempt([&] { collectAndClear(children, getElementImportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getNamespaceImportsWithoutAssociation(d)); });
}

} // namespace NSImplementation

namespace NSInterface {

namespace {
// Shared by the initialize and terminate ends; the property id is what tells them apart.
constexpr ::Q5X::EndSite kEndSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentModelImpl", 1187};

using InitializeEnd = ::Q5X::SingleContainment<&M::hasInitialize, &M::getInitialize, &M::setInitialize,
                                               &M::removeInitialize, &M::removeOnlyInitialize,
                                               &M::setOnlyInitialize, &M::getOwnedOperations, kTable,
                                               M::kInitializeId, kEndSite>;
using TerminateEnd = ::Q5X::SingleContainment<&M::hasTerminate, &M::getTerminate, &M::setTerminate,
                                              &M::removeTerminate, &M::removeOnlyTerminate, &M::setOnlyTerminate,
                                              &M::getOwnedOperations, kTable, M::kTerminateId, kEndSite>;

// Containments whose partner end is the element's container, or its owner.
template <class X, unsigned kId>
using ContainerEnd = ::Q5X::ListEnd<X, kTable, kId, kContainerTable, kContainerId>;
// Differs from ContainerEnd only in the partner pair. Choosing the wrong alias would compile but
// would keep the wrong end of the element in step with the list.
template <class X, unsigned kId>
using OwnerEnd = ::Q5X::ListEnd<X, kTable, kId, kOwnerTable, kOwnerId>;

// A plain list, or the checksum: one view in both forms.
template <class X>
::Q5X::Sequence<X> plainList(M const* self, Deviant d, unsigned id)
{
    // No partner table or id is passed, so the sequence knows only the model's side. That is why
    // the two forms of such a getter can return the same view.
    return ::Q5X::makeDeviantSequence<X>(self, d, kTable, id);
}

// The two operations as sequences of at most one Y element, in their
// association form: the partner end is the operation's owner.
template <class Y>
::Q5X::Sequence<Y> operationPart(M* self, Deviant d, unsigned id, int lowerBound)
{
    // Built in two layers: the proxy shows the single property as a sequence, and the association
    // layer around it adds the owner end, with this model's handle as the value for that end. A
    // lowerBound of 1 marks initialize as required, 0 marks terminate as optional.
    return ::Q5X::makeAssociationSequence<Y>(::Q5X::makePropertyToSequenceProxy<Y>(self, d, kTable, id, lowerBound),
                                             kOwnerId, ::Q5X::convertHandle<::Q5X::Object>(self->This(d)),
                                             kOwnerTable);
}
template <class Y>
::Q5X::Sequence<Y> operationPartWithoutAssociation(M const* self, Deviant d, unsigned id, int lowerBound)
{
    // The proxy layer alone. It needs no handle to the model, so a const self is enough.
    return ::Q5X::makePropertyToSequenceProxy<Y>(self, d, kTable, id, lowerBound);
}

// Function inports, runnables, initialize, terminate.
template <class Y>
::Q5X::Sequence<Y> operationsUnion(M* self, Deviant d)
{
    // Y is the common element type the caller wants, and the sources of different types are
    // brought together under it. With 2 function inports, 3 runnables, an initialize and no
    // terminate, all distinct, the parts supply 2 + 3 + 1 + 0 = 6 elements.
    return ::Q5X::buildUnion<Y>(d, ::Q5X::SequenceList(self->getFunctionInports(d), self->getRunnables(d),
                                                       operationPart<Y>(self, d, M::kInitializeId, 1),
                                                       operationPart<Y>(self, d, M::kTerminateId, 0)));
}
template <class Y>
::Q5X::Sequence<Y> operationsUnionWithoutAssociation(M const* self, Deviant d)
{
    // Must list the same sources in the same order as operationsUnion, or the const and mutable
    // getters would disagree about the model's content.
    return ::Q5X::buildUnion<Y>(
        d, ::Q5X::SequenceList(self->getFunctionInportsWithoutAssociation(d), self->getRunnablesWithoutAssociation(d),
                               operationPartWithoutAssociation<Y>(self, d, M::kInitializeId, 1),
                               operationPartWithoutAssociation<Y>(self, d, M::kTerminateId, 0)));
}
} // namespace

// Pattern of the list getters that follow: the mutable form returns the view that knows the
// partner end, the const form the view without it. Both take the same property id and so show the
// same list.
SequenceOfParameter ModelIntf::getOwnedParameters(Deviant d)
{
    return ContainerEnd<Parameter, kOwnedParameterId>::get(this, d);
}
SequenceOfParameter ModelIntf::getOwnedParametersWithoutAssociation(Deviant d) const
{
    return ContainerEnd<Parameter, kOwnedParameterId>::withoutAssociation(this, d);
}
// Parameters the model refers to but does not contain, so they are absent from getContaineeQ5Xs
// and their container is not touched from here.
SequenceOfParameter ModelIntf::getGlobalParameters(Deviant d) { return plainList<Parameter>(this, d, kGlobalParameterId); }
SequenceOfParameter ModelIntf::getGlobalParametersWithoutAssociation(Deviant d) const
{
    return plainList<Parameter>(this, d, kGlobalParameterId);
}
// Kept under its own property id, apart from the owned parameters, though both lists hold
// Parameter objects and make the model their container. Both therefore appear in the destroy steps
// and in getContaineeQ5Xs.
SequenceOfParameter ModelIntf::getParameterArguments(Deviant d)
{
    return ContainerEnd<Parameter, kParameterArgumentId>::get(this, d);
}
SequenceOfParameter ModelIntf::getParameterArgumentsWithoutAssociation(Deviant d) const
{
    return ContainerEnd<Parameter, kParameterArgumentId>::withoutAssociation(this, d);
}
// A reference list like the global parameters: destroying the model drops its records and leaves
// the data stores in place.
SequenceOfDataStore ModelIntf::getGlobalDataStores(Deviant d)
{
    return plainList<DataStore>(this, d, kGlobalDataStoreId);
}
SequenceOfDataStore ModelIntf::getGlobalDataStoresWithoutAssociation(Deviant d) const
{
    return plainList<DataStore>(this, d, kGlobalDataStoreId);
}
// Inports and outports share the element type DataPort, so only the id separates them; a swapped
// id would compile and return the other list.
SequenceOfDataPort ModelIntf::getInports(Deviant d) { return ContainerEnd<DataPort, kInportId>::get(this, d); }
SequenceOfDataPort ModelIntf::getInportsWithoutAssociation(Deviant d) const
{
    return ContainerEnd<DataPort, kInportId>::withoutAssociation(this, d);
}
SequenceOfDataPort ModelIntf::getOutports(Deviant d) { return ContainerEnd<DataPort, kOutportId>::get(this, d); }
SequenceOfDataPort ModelIntf::getOutportsWithoutAssociation(Deviant d) const
{
    return ContainerEnd<DataPort, kOutportId>::withoutAssociation(this, d);
}
// Function inports are owned, and so count among the model's operations; the function outports
// below are only referred to, and no union includes them.
SequenceOfFunctionPort ModelIntf::getFunctionInports(Deviant d)
{
    return OwnerEnd<FunctionPort, kFunctionInportId>::get(this, d);
}
SequenceOfFunctionPort ModelIntf::getFunctionInportsWithoutAssociation(Deviant d) const
{
    return OwnerEnd<FunctionPort, kFunctionInportId>::withoutAssociation(this, d);
}
// Uses plainList, unlike the inports: adding a port here does not make the model its owner.
SequenceOfFunctionPort ModelIntf::getFunctionOutports(Deviant d)
{
    return plainList<FunctionPort>(this, d, kFunctionOutportId);
}
SequenceOfFunctionPort ModelIntf::getFunctionOutportsWithoutAssociation(Deviant d) const
{
    return plainList<FunctionPort>(this, d, kFunctionOutportId);
}
// Contained through the container end, not the owner end, so these objects are found in
// getContaineeQ5Xs but not in getOwnedElements.
SequenceOfInterRateData ModelIntf::getInterRateSignals(Deviant d)
{
    return ContainerEnd<InterRateData, kInterRateSignalId>::get(this, d);
}
SequenceOfInterRateData ModelIntf::getInterRateSignalsWithoutAssociation(Deviant d) const
{
    return ContainerEnd<InterRateData, kInterRateSignalId>::withoutAssociation(this, d);
}
// Uses the owner end, which is what places runnables in the owned operations, members and elements
// as well as in the containees.
SequenceOfRunnable ModelIntf::getRunnables(Deviant d) { return OwnerEnd<Runnable, kRunnableId>::get(this, d); }
SequenceOfRunnable ModelIntf::getRunnablesWithoutAssociation(Deviant d) const
{
    return OwnerEnd<Runnable, kRunnableId>::withoutAssociation(this, d);
}
::Q5X::Sequence<::Q5X::Integer> ModelIntf::getChecksums(Deviant d)
{
    // A list of plain integers, so there is no partner end, and none of the walker steps above
    // mentions it.
    return plainList<::Q5X::Integer>(this, d, kChecksumId);
}
::Q5X::Sequence<::Q5X::Integer> ModelIntf::getChecksumsWithoutAssociation(Deviant d) const
{
    return plainList<::Q5X::Integer>(this, d, kChecksumId);
}

// InitializeEnd is built from these six methods and getOwnedOperations, so the bodies here only
// forward. Although the unions give this part a lower bound of 1, the operation can still be
// missing, which is why collectContainedSteps tests the handle.
bool ModelIntf::hasInitialize(Deviant d) const { return InitializeEnd::has(this, d); }
void ModelIntf::removeInitialize(Deviant d) { InitializeEnd::remove(this, d); }
void ModelIntf::setInitialize(Deviant d, Operation const& op) { InitializeEnd::set(this, d, op); }
Operation ModelIntf::getInitialize(Deviant d) const { return InitializeEnd::get(this, d); }
void ModelIntf::removeOnlyInitialize(Deviant d) { InitializeEnd::removeOnly(this, d); }
void ModelIntf::setOnlyInitialize(Deviant d, Operation const& op) { InitializeEnd::setOnly(this, d, op); }

// Same scheme as initialize with its own id. Both hold an Operation, so naming the wrong end here
// would compile and silently change the other property.
bool ModelIntf::hasTerminate(Deviant d) const { return TerminateEnd::has(this, d); }
void ModelIntf::removeTerminate(Deviant d) { TerminateEnd::remove(this, d); }
void ModelIntf::setTerminate(Deviant d, Operation const& op) { TerminateEnd::set(this, d, op); }
Operation ModelIntf::getTerminate(Deviant d) const { return TerminateEnd::get(this, d); }
void ModelIntf::removeOnlyTerminate(Deviant d) { TerminateEnd::removeOnly(this, d); }
void ModelIntf::setOnlyTerminate(Deviant d, Operation const& op) { TerminateEnd::setOnly(this, d, op); }

// Sample times are referred to, not contained: unlinkReferenceSteps drops the model's records of
// them, and they are never collected as children.
SequenceOfSampleTime ModelIntf::getSampleTimes(Deviant d) { return plainList<SampleTime>(this, d, kSampleTimeId); }
SequenceOfSampleTime ModelIntf::getSampleTimesWithoutAssociation(Deviant d) const
{
    return plainList<SampleTime>(this, d, kSampleTimeId);
}

::Veltrane::metamodel::foundation::SequenceOfOperation ModelIntf::getOwnedOperations(Deviant d)
{
    // Derived on each call from four other properties and not stored under an id of its own.
    // InitializeEnd and TerminateEnd take this method as a template argument, so its signature is
    // tied to them. The element type is the foundation's Operation, not this package's.
    return operationsUnion<::Veltrane::metamodel::foundation::Operation>(this, d);
}
::Veltrane::metamodel::foundation::SequenceOfOperation ModelIntf::getOwnedOperationsWithoutAssociation(
    Deviant d) const
{
    return operationsUnionWithoutAssociation<::Veltrane::metamodel::foundation::Operation>(this, d);
}
::Veltrane::metamodel::foundation::SequenceOfNamedElement ModelIntf::getOwnedMembers(Deviant d)
{
    // The same four sources as getOwnedOperations, seen as named elements. Parameters, data ports
    // and inter-rate data are not among them.
    return operationsUnion<::Veltrane::metamodel::foundation::NamedElement>(this, d);
}
::Veltrane::metamodel::foundation::SequenceOfNamedElement ModelIntf::getOwnedMembersWithoutAssociation(
    Deviant d) const
{
    return operationsUnionWithoutAssociation<::Veltrane::metamodel::foundation::NamedElement>(this, d);
}

// Comments, element imports, namespace imports, then the operations.
::Veltrane::metamodel::foundation::SequenceOfElement ModelIntf::getOwnedElements(Deviant d)
{
    using Y = ::Veltrane::metamodel::foundation::Element;
    // Seven sources: three from the frame and the imports, then the four of operationsUnion,
    // written out here so that all go into one union. Objects that only have the model as
    // container, such as parameters and ports, are left out.
    return ::Q5X::buildUnion<Y>(
        d, ::Q5X::SequenceList(getOwnedComments(d), getElementImports(d), getNamespaceImports(d),
                               getFunctionInports(d), getRunnables(d), operationPart<Y>(this, d, kInitializeId, 1),
                               operationPart<Y>(this, d, kTerminateId, 0)));
}
::Veltrane::metamodel::foundation::SequenceOfElement ModelIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    using Y = ::Veltrane::metamodel::foundation::Element;
    // The const twin; a source added to one form must be added to the other at the same place.
    return ::Q5X::buildUnion<Y>(
        d, ::Q5X::SequenceList(getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getNamespaceImportsWithoutAssociation(d), getFunctionInportsWithoutAssociation(d),
                               getRunnablesWithoutAssociation(d),
                               operationPartWithoutAssociation<Y>(this, d, kInitializeId, 1),
                               operationPartWithoutAssociation<Y>(this, d, kTerminateId, 0)));
}

// Stereotypes, comments, imports, the operations, then the other
// containments, inter-rate data last.
::Q5X::SequenceOfClassObject ModelIntf::getContaineeQ5Xs(Deviant d)
{
    using Y = ::Q5X::ClassObject;
    // The widest union, with 13 sources: the stereotypes, the seven of getOwnedElements, and five
    // lists kept through the container end. The reference lists, that is global parameters, global
    // data stores, function outports and sample times, must stay out, because the model does not
    // contain their elements.
    return ::Q5X::buildUnion<Y>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstances(d), getOwnedComments(d), getElementImports(d),
                               getNamespaceImports(d), getFunctionInports(d), getRunnables(d),
                               operationPart<Y>(this, d, kInitializeId, 1), operationPart<Y>(this, d, kTerminateId, 0),
                               getOwnedParameters(d), getParameterArguments(d), getInports(d), getOutports(d),
                               getInterRateSignals(d)));
}
::Q5X::SequenceOfClassObject ModelIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    using Y = ::Q5X::ClassObject;
    // The same 13 sources in the same order, each without its partner end, so the method can stay
    // const.
    return ::Q5X::buildUnion<Y>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstancesWithoutAssociation(d),
                               getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getNamespaceImportsWithoutAssociation(d), getFunctionInportsWithoutAssociation(d),
                               getRunnablesWithoutAssociation(d),
                               operationPartWithoutAssociation<Y>(this, d, kInitializeId, 1),
                               operationPartWithoutAssociation<Y>(this, d, kTerminateId, 0),
                               getOwnedParametersWithoutAssociation(d), getParameterArgumentsWithoutAssociation(d),
                               getInportsWithoutAssociation(d), getOutportsWithoutAssociation(d),
                               getInterRateSignalsWithoutAssociation(d)));
}

// The mutable handle is what operationPart converts into the owner value; a const interface can
// give only the immutable one.
Model ModelIntf::This(Deviant d) { return Model(this, d); }
ImmutableModel ModelIntf::This(Deviant d) const { return ImmutableModel(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
