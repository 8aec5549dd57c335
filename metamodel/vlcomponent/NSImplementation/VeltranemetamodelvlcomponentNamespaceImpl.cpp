// The Namespace interface bodies and its identity class: the three
// containment lists, the derived unions and the destroy walkers' steps.
#include "VeltranemetamodelvlcomponentNamespaceImpl.h"

#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "kernel/bodies/BidirectionalEnd.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionBuilder.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {
using N = NSInterface::NamespaceIntf;
using ::Q5X::Deviant;
using FoundationElement = ::Veltrane::metamodel::foundation::NSInterface::ElementIntf;
using ::Veltrane::metamodel::foundation::SequenceOfValueType;
using ::Veltrane::metamodel::foundation::ValueType;
// A constexpr pointer can serve as a template argument, so each list end carries its table at
// compile time. The lists of this level share the one table and differ by property id alone.
constexpr ::Q5X::IntrospectiveMethods const* kTable = &N::sIntrospectiveMethods;

// Every list's partner end is the element's owner.
template <class X, unsigned kId>
using OwnerEnd = ::Q5X::ListEnd<X, kTable, kId, &FoundationElement::sIntrospectiveMethods, FoundationElement::kOwnerId>;
} // namespace

namespace NSImplementation {

// Defaulted here and not in the header, so the destructor's body is generated in this source file.
NamespaceImpl::~NamespaceImpl() = default;

::Q5X::ImmutableClass NamespaceImpl::metaClass() { return ImmutableNamespace::MetaClass(); }

// The lists are read from the write state w with the associating getters, while the identity
// itself is passed as the owner to unlink from. Each list gets an attempt of its own, which keeps
// the six steps separate. A new containment needs a step here and one in collectContainedSteps.
void NamespaceImpl::unlinkContainedSteps(Deviant d, NamespaceDeviantImpl* w)
{
    using ::Q5X::attempt;
    using ::Q5X::unlinkEach;
    ::Q5X::NSInterface::ClassObjectIntf const* const me = classObjectSelf();
    // The order here is types, parameters, data stores, packaged elements; the derived unions put
    // packaged elements second. Do not take one order for the other.
    attempt([&] { unlinkEach(w->getTypes(d), d, me); });
    attempt([&] { unlinkEach(w->getParameters(d), d, me); });
    attempt([&] { unlinkEach(w->getDataStores(d), d, me); });
    attempt([&] { unlinkEach(w->getPackagedElements(d), d, me); });
    // Package imports go before element imports, the reverse of getOwnedElements.
    attempt([&] { unlinkEach(w->getPackageImports(d), d, me); });
    attempt([&] { unlinkEach(w->getElementImports(d), d, me); });
}

// The getters are called on the identity and not on a state passed in, and they are the
// WithoutAssociation forms, so children are gathered without going through the associating lists.
// The six lists come in the same order as in unlinkContainedSteps, and children keeps what earlier
// steps put into it.
void NamespaceImpl::collectContainedSteps(Deviant d, std::vector<::Q5X::ClassObject>& children)
{
    using ::Q5X::attempt;
    using ::Q5X::collectAndClear;
    attempt([&] { collectAndClear(children, getTypesWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getParametersWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getDataStoresWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getPackagedElementsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getPackageImportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, getElementImportsWithoutAssociation(d)); });
}

} // namespace NSImplementation

namespace NSInterface {

// The type list is keyed by kTypeId on this side and by the element's owner id on the other.
SequenceOfValueType NamespaceIntf::getTypes(Deviant d) { return OwnerEnd<ValueType, kTypeId>::get(this, d); }
SequenceOfValueType NamespaceIntf::getTypesWithoutAssociation(Deviant d) const
{
    return OwnerEnd<ValueType, kTypeId>::withoutAssociation(this, d);
}
SequenceOfParameter NamespaceIntf::getParameters(Deviant d) { return OwnerEnd<Parameter, kParameterId>::get(this, d); }
SequenceOfParameter NamespaceIntf::getParametersWithoutAssociation(Deviant d) const
{
    return OwnerEnd<Parameter, kParameterId>::withoutAssociation(this, d);
}
SequenceOfDataStore NamespaceIntf::getDataStores(Deviant d) { return OwnerEnd<DataStore, kDataStoreId>::get(this, d); }
SequenceOfDataStore NamespaceIntf::getDataStoresWithoutAssociation(Deviant d) const
{
    return OwnerEnd<DataStore, kDataStoreId>::withoutAssociation(this, d);
}

// Types, packaged elements, parameters, data stores.
::Veltrane::metamodel::foundation::SequenceOfNamedElement NamespaceIntf::getOwnedMembers(Deviant d)
{
    // The position in the argument list fixes the order of the union, not the order in which the
    // getters run, which C++ leaves open. With types T1 and T2, packaged element P and parameter
    // A, the parts are handed over as T1, T2, P, A; an empty list adds nothing.
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::NamedElement>(
        d, ::Q5X::SequenceList(getTypes(d), getPackagedElements(d), getParameters(d), getDataStores(d)));
}
::Veltrane::metamodel::foundation::SequenceOfNamedElement NamespaceIntf::getOwnedMembersWithoutAssociation(
    Deviant d) const
{
    // Must name the same four lists in the same order as getOwnedMembers. Being const, it can call
    // only the const getters.
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::NamedElement>(
        d, ::Q5X::SequenceList(getTypesWithoutAssociation(d), getPackagedElementsWithoutAssociation(d),
                               getParametersWithoutAssociation(d), getDataStoresWithoutAssociation(d)));
}

// Comments and imports, then the members in their order.
::Veltrane::metamodel::foundation::SequenceOfElement NamespaceIntf::getOwnedElements(Deviant d)
{
    // The last four parts repeat getOwnedMembers list by list instead of calling it, so a new
    // member list has to be added in both places.
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::Element>(
        d, ::Q5X::SequenceList(getOwnedComments(d), getElementImports(d), getPackageImports(d), getTypes(d),
                               getPackagedElements(d), getParameters(d), getDataStores(d)));
}
::Veltrane::metamodel::foundation::SequenceOfElement NamespaceIntf::getOwnedElementsWithoutAssociation(Deviant d) const
{
    return ::Q5X::buildUnion<::Veltrane::metamodel::foundation::Element>(
        d, ::Q5X::SequenceList(getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getPackageImportsWithoutAssociation(d), getTypesWithoutAssociation(d),
                               getPackagedElementsWithoutAssociation(d), getParametersWithoutAssociation(d),
                               getDataStoresWithoutAssociation(d)));
}

// The stereotypes, then the owned elements' parts.
::Q5X::SequenceOfClassObject NamespaceIntf::getContaineeQ5Xs(Deviant d)
{
    // Seven of the eight parts are those of getOwnedElements, in the same order. A new member list
    // therefore touches three unions, each in two forms, besides the two walkers.
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstances(d), getOwnedComments(d), getElementImports(d),
                               getPackageImports(d), getTypes(d), getPackagedElements(d), getParameters(d),
                               getDataStores(d)));
}
::Q5X::SequenceOfClassObject NamespaceIntf::getContaineeQ5XsWithoutAssociation(Deviant d) const
{
    return ::Q5X::buildUnion<::Q5X::ClassObject>(
        d, ::Q5X::SequenceList(getAppliedStereotypeInstancesWithoutAssociation(d),
                               getOwnedCommentsWithoutAssociation(d), getElementImportsWithoutAssociation(d),
                               getPackageImportsWithoutAssociation(d), getTypesWithoutAssociation(d),
                               getPackagedElementsWithoutAssociation(d), getParametersWithoutAssociation(d),
                               getDataStoresWithoutAssociation(d)));
}

// Constness picks the handle: a const interface yields the immutable one, so read access does not
// turn into write access.
Namespace NamespaceIntf::This(Deviant d) { return Namespace(this, d); }
ImmutableNamespace NamespaceIntf::This(Deviant d) const { return ImmutableNamespace(this, d); }

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
