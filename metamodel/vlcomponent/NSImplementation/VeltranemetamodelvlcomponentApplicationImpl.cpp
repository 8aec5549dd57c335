// The Application interface bodies and its identity class: the models and
// clocks as subsets of the packaged elements, the global namespace, the
// tasks, the derived unions and the destroy walkers' steps.
#include "VeltranemetamodelvlcomponentApplicationImpl.h"

#include "Veltrane/metamodel/foundation/DomainRoot.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/foundation/SingleContainment.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionBuilder.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {
using A = NSInterface::ApplicationIntf;
using ::Q5X::Deviant;
using FoundationElement = ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
using FoundationPackage = ::Veltrane::metamodel::foundation::NSInterface::PackageIntf;
using FoundationDomainRoot = ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf;
using ::Veltrane::metamodel::foundation::PackageableElement;
constexpr ::Q5X::IntrospectiveMethods const* kTable = &A::sIntrospectiveMethods;
constexpr ::Q5X::IntrospectiveMethods const* kOwnerTable = &FoundationElement::sIntrospectiveMethods;
constexpr unsigned kOwnerId = FoundationElement::kOwnerId;
} // namespace

namespace NSImplementation {

ApplicationImpl::~ApplicationImpl() = default;

::Q5X::ImmutableClass ApplicationImpl::metaClass() { return ImmutableApplication::MetaClass(); }

// Models, the global namespace, clocks, the stored packaged elements, then
// the imports: the state's own fields, not the union.
void ApplicationImpl::unlinkContainedSteps(Deviant d, ApplicationDeviantImpl* w)
{
    using ::Q5X::attempt;
    using ::Q5X::unlinkEach;
    ::Q5X::NSInterface::ClassObjectIntf const* const me = classObjectSelf();
    attempt([&] { unlinkEach(w->getModels(d), d, me); });
    attempt([&] { ::Q5X::unlinkContained(w->getGlobalNamespace(d), d, me); });
    attempt([&] { unlinkEach(w->getClocks(d), d, me); });
    attempt([&] { unlinkEach(w->getPackagedElements(d), d, me); });
    attempt([&] { unlinkEach(w->getPackageImports(d), d, me); });
    attempt([&] { unlinkEach(w->getElementImports(d), d, me); });
}

// The tasks stay listed and alive (they belong to their clocks): only their
// records go. The domain stops listing this root.
void ApplicationImpl::unlinkReferenceSteps(Deviant d, ApplicationDeviantImpl* w)
{
    using ::Q5X::attempt;
    attempt([&] { ::Q5X::dropRecords(w->getTasks(d), d, kTable, A::kTaskId); });
    attempt([&] {
        ::Q5X::leavePartnersList<&FoundationDomainRoot::getDomain, &FoundationDomainRoot::setDomain,
                                 &::Veltrane::metamodel::foundation::NSInterface::DomainIntf::getDomainRoots>(
            w, d, ::Q5X::convertHandle<::Veltrane::metamodel::foundation::DomainRoot>(This(d)),
            &FoundationDomainRoot::sIntrospectiveMethods, FoundationDomainRoot::kDomainId);
    });
}

void ApplicationImpl::collectContainedSteps(Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    using ::Q5X::attempt;
    using ::Q5X::collectAndClear;
    attempt([&] { collectAndClear(children, getModelsWithoutAssociation(d)); });
    // The field is emptied through setOnly, which clears the namespace's
    // owner when it is this application.
    attempt([&] {
        Namespace const ns = getGlobalNamespace(d);
        if (!ns.isValid())
            return;
        children.push_back(::Q5X::convertHandle<::Q5X::ClassObject>(ns));
        setOnlyGlobalNamespace(d, Namespace());
    });
    attempt([&] { collectAndClear(children, getClocksWithoutAssociation(d)); });
    // The union: with the parts above emptied, the stored elements remain.
    attempt([&] { collectAndClear(children, getPackagedElementsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getPackageImportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getElementImportsWithoutAssociation(d)); });
}

} // namespace NSImplementation

namespace NSInterface {

namespace {
constexpr char const* kSource = "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentApplicationImpl";
constexpr ::Q5X::EndSite kEndSite{kSource, 940, 968};

using GlobalNamespaceEnd =
    ::Q5X::SingleContainment<&A::hasGlobalNamespace, &A::getGlobalNamespace, &A::setGlobalNamespace,
                             &A::removeGlobalNamespace, &A::removeOnlyGlobalNamespace, &A::setOnlyGlobalNamespace,
                             &A::getPackagedElements, kTable, A::kGlobalNamespaceId, kEndSite>;

// A containment whose partner end is the element's owner.
template <class X, unsigned kId>
using OwnerEnd = ::Q5X::ListEnd<X, kTable, kId, kOwnerTable, kOwnerId>;

// The association form of a list that subsets the packaged elements.
template <class X, unsigned kId>
::Q5X::Sequence<X> packagedSubset(A* self, Deviant d)
{
    return ::Q5X::makeSubsetSequence<X>(OwnerEnd<X, kId>::get(self, d),
                                        ::Q5X::convertHandle<::Q5X::ClassObject>(self->This(d)),
                                        &FoundationPackage::sIntrospectiveMethods,
                                        FoundationPackage::kPackagedElementId);
}

// The global namespace as a sequence of at most one element; lower bound 1.
::Q5X::Sequence<Namespace> namespacePart(A* self, Deviant d)
{
    return ::Q5X::makeAssociationSequence<Namespace>(
        ::Q5X::makePropertyToSequenceProxy<Namespace>(self, d, kTable, A::kGlobalNamespaceId, 1), kOwnerId,
        ::Q5X::convertHandle<::Q5X::Object>(self->This(d)), kOwnerTable);
}
::Q5X::Sequence<Namespace> namespacePartWithoutAssociation(A const* self, Deviant d)
{
    return ::Q5X::makePropertyToSequenceProxy<Namespace>(self, d, kTable, A::kGlobalNamespaceId, 1);
}

// The stored packaged elements, the foundation Package's property.
::Q5X::Sequence<PackageableElement> storedPart(A* self, Deviant d)
{
    return ::Q5X::makeAssociationSequence<PackageableElement>(
        ::Q5X::makeDeviantSequence<PackageableElement>(self, d, &FoundationPackage::sIntrospectiveMethods,
                                                       FoundationPackage::kPackagedElementId),
        kOwnerId, ::Q5X::convertHandle<::Q5X::Object>(self->This(d)), kOwnerTable);
}
::Q5X::Sequence<PackageableElement> storedPartWithoutAssociation(A const* self, Deviant d)
{
    return ::Q5X::makeDeviantSequence<PackageableElement>(self, d, &FoundationPackage::sIntrospectiveMethods,
                                                          FoundationPackage::kPackagedElementId);
}
} // namespace

SequenceOfModel ApplicationIntf::getModels(Deviant d) { return packagedSubset<Model, kModelId>(this, d); }
SequenceOfModel ApplicationIntf::getModelsWithoutAssociation(Deviant d) const
{
    return OwnerEnd<Model, kModelId>::withoutAssociation(this, d);
}

bool ApplicationIntf::hasGlobalNamespace(Deviant d) const { return GlobalNamespaceEnd::has(this, d); }
void ApplicationIntf::removeGlobalNamespace(Deviant d) { GlobalNamespaceEnd::remove(this, d); }
void ApplicationIntf::setGlobalNamespace(Deviant d, Namespace const& ns) { GlobalNamespaceEnd::set(this, d, ns); }
Namespace ApplicationIntf::getGlobalNamespace(Deviant d) const { return GlobalNamespaceEnd::get(this, d); }
void ApplicationIntf::removeOnlyGlobalNamespace(Deviant d) { GlobalNamespaceEnd::removeOnly(this, d); }
void ApplicationIntf::setOnlyGlobalNamespace(Deviant d, Namespace const& ns)
{
    GlobalNamespaceEnd::setOnly(this, d, ns);
}

SequenceOfClock ApplicationIntf::getClocks(Deviant d) { return packagedSubset<Clock, kClockId>(this, d); }
SequenceOfClock ApplicationIntf::getClocksWithoutAssociation(Deviant d) const
{
    return OwnerEnd<Clock, kClockId>::withoutAssociation(this, d);
}

SequenceOfTask ApplicationIntf::getTasks(Deviant d) { return ::Q5X::makeDeviantSequence<Task>(this, d, kTable, kTaskId); }
SequenceOfTask ApplicationIntf::getTasksWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Task>(this, d, kTable, kTaskId);
}

// The stored elements, the models, the namespace, then the clocks; the
// parts are asked for in the order models, namespace, clocks, stored.
::Veltrane::metamodel::foundation::SequenceOfPackageableElement ApplicationIntf::getPackagedElements(Deviant d)
{
    auto const models = getModels(d);
    auto const ns = namespacePart(this, d);
    auto const clocks = getClocks(d);
    auto const stored = storedPart(this, d);
    return ::Q5X::buildUnion<PackageableElement>(d, ::Q5X::SequenceList(stored, models, ns, clocks));
}
::Veltrane::metamodel::foundation::SequenceOfPackageableElement ApplicationIntf::getPackagedElementsWithoutAssociation(
    Deviant d) const
{
    auto const models = getModelsWithoutAssociation(d);
    auto const ns = namespacePartWithoutAssociation(this, d);
    auto const clocks = getClocksWithoutAssociation(d);
    auto const stored = storedPartWithoutAssociation(this, d);
    return ::Q5X::buildUnion<PackageableElement>(d, ::Q5X::SequenceList(stored, models, ns, clocks));
}

// The packaged elements, seen as named elements: one filtered view.
::Veltrane::metamodel::foundation::SequenceOfNamedElement ApplicationIntf::getOwnedMembers(Deviant d)
{
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::NamedElement>(d, getPackagedElements(d));
}
::Veltrane::metamodel::foundation::SequenceOfNamedElement ApplicationIntf::getOwnedMembersWithoutAssociation(
    Deviant d) const
{
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::NamedElement>(
        d, getPackagedElementsWithoutAssociation(d));
}

// Comments, element imports, package imports, then the packaged elements.
::Veltrane::metamodel::foundation::SequenceOfElement ApplicationIntf::getOwnedElements(Deviant d)
{
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::Element>(
        d, ::Q5X::SequenceList(getOwnedComments(d), getElementImports(d), getPackageImports(d),
                               getPackagedElements(d)));
}
::Veltrane::metamodel::foundation::SequenceOfElement ApplicationIntf::getOwnedElementsWithoutAssociation(
    Deviant d) const
{
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::Element>(
        d, ::Q5X::SequenceList(getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getPackageImportsWithoutAssociation(d), getPackagedElementsWithoutAssociation(d)));
}

// The stereotypes first, then the owned elements' parts. The models, the
// namespace and the clocks are reached through the packaged elements.
::Q5X::SequenceOfClassObject ApplicationIntf::getContaineeQ5Xs(Deviant d)
{
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstances(d), getOwnedComments(d), getElementImports(d),
                               getPackageImports(d), getPackagedElements(d)));
}
::Q5X::SequenceOfClassObject ApplicationIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstancesWithoutAssociation(d),
                               getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getPackageImportsWithoutAssociation(d), getPackagedElementsWithoutAssociation(d)));
}

Application ApplicationIntf::This(Deviant d) { return Application(this, d); }
ImmutableApplication ApplicationIntf::This(Deviant d) const { return ImmutableApplication(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
