#pragma once
// The global namespace of an application: shared types, parameters and data
// stores. Its foundation base, the Package, brings PackageableElement as a
// second base, a subobject of its own: conversions to the runtime's
// interfaces go through the primary chain (PrimaryAnchor).
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Namespace;
class ImmutableNamespace;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class NamespaceIntf : public ::Veltrane::metamodel::foundation::NSInterface::PackageIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kTypeId = 1;
    static constexpr unsigned kParameterId = 2;
    static constexpr unsigned kDataStoreId = 3;

    // The chain on which this object's start lies: conversions to the
    // runtime's and the foundation's shared levels go through it.
    using PrimaryAnchor = ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The three containments: a new view at each call. The association view
    // sets or clears the element's owner; the other form changes this
    // namespace's list only.
    virtual ::Veltrane::metamodel::foundation::SequenceOfValueType getTypes(::Q5X::Deviant d);
    virtual ::Veltrane::metamodel::foundation::SequenceOfValueType getTypesWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfParameter getParameters(::Q5X::Deviant d);
    virtual SequenceOfParameter getParametersWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfDataStore getDataStores(::Q5X::Deviant d);
    virtual SequenceOfDataStore getDataStoresWithoutAssociation(::Q5X::Deviant d) const;

    using PackageIntf::getReadDeviantI;
    using PackageIntf::getWriteDeviantI;
    virtual NamespaceIntf const* getReadDeviantI(::Q5X::Deviant, NamespaceIntf const*) const { return nullptr; }
    virtual NamespaceIntf* getWriteDeviantI(::Q5X::Deviant, NamespaceIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<NamespaceIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // The derived unions over the parts above (UnionBuilder.h).
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembers(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembersWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElements(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElementsWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    // Handles on this object in d.
    Namespace This(::Q5X::Deviant d);
    ImmutableNamespace This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    NamespaceIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    NamespaceIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(NamespaceIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
