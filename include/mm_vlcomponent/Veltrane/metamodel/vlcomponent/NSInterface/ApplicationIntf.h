#pragma once
// The package root: owns the models, the global namespace and the clocks of a
// deployment, and refers to its tasks. Its foundation base brings the
// foundation PackageableElement as a second base, a subobject of its own:
// conversions to the runtime's interfaces go through the primary chain
// (PrimaryAnchor).
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"

namespace Veltrane::metamodel::vlcomponent {
class Application;
class ImmutableApplication;
class Namespace;
} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ApplicationIntf : public ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS
    static constexpr unsigned kModelId = 1;
    static constexpr unsigned kGlobalNamespaceId = 2;
    static constexpr unsigned kClockId = 3;
    static constexpr unsigned kTaskId = 4;

    // The chain on which this object's start lies: conversions to the
    // runtime's and the foundation's shared levels go through it.
    using PrimaryAnchor = ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    // The models and clocks, a new view at each call: the association form
    // makes this application the owner of what is added through it, and is
    // a subset of the packaged elements (it never writes to them); the other
    // form changes this list only.
    virtual SequenceOfModel getModels(::Q5X::Deviant d);
    virtual SequenceOfModel getModelsWithoutAssociation(::Q5X::Deviant d) const;
    // The global namespace; the partner end is the namespace's owner.
    virtual bool hasGlobalNamespace(::Q5X::Deviant d) const;
    virtual void removeGlobalNamespace(::Q5X::Deviant d);
    virtual void setGlobalNamespace(::Q5X::Deviant d, Namespace const& ns);
    virtual Namespace getGlobalNamespace(::Q5X::Deviant d) const;
    virtual void removeOnlyGlobalNamespace(::Q5X::Deviant d);
    virtual void setOnlyGlobalNamespace(::Q5X::Deviant d, Namespace const& ns);
    virtual SequenceOfClock getClocks(::Q5X::Deviant d);
    virtual SequenceOfClock getClocksWithoutAssociation(::Q5X::Deviant d) const;
    // A plain list: both forms are the same view; a task keeps its clock.
    virtual SequenceOfTask getTasks(::Q5X::Deviant d);
    virtual SequenceOfTask getTasksWithoutAssociation(::Q5X::Deviant d) const;

    using DomainRootIntf::getReadDeviantI;
    using DomainRootIntf::getWriteDeviantI;
    virtual ApplicationIntf const* getReadDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }
    virtual ApplicationIntf* getWriteDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ApplicationIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamespaceIntf,
                                        ::Q5X::CooperativeVisitor::internal::Second<::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf>,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    // The derived unions (UnionBuilder.h): the packaged elements are the
    // stored ones, the models, the global namespace and the clocks.
    ::Veltrane::metamodel::foundation::SequenceOfPackageableElement getPackagedElements(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfPackageableElement getPackagedElementsWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembers(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfNamedElement getOwnedMembersWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElements(::Q5X::Deviant d) override;
    ::Veltrane::metamodel::foundation::SequenceOfElement getOwnedElementsWithoutAssociation(
        ::Q5X::Deviant d) const override;
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    // Handles on this object in d.
    Application This(::Q5X::Deviant d);
    ImmutableApplication This(::Q5X::Deviant d) const;

    // The state of d, through this level's pair. Null on a state.
    ApplicationIntf const* getReadDeviant(::Q5X::Deviant d) const { return getReadDeviantI(d, this); }
    ApplicationIntf* getWriteDeviant(::Q5X::Deviant d) const { return getWriteDeviantI(d, this); }

    // Makes this state, in d, equal to source as seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override;

    Q5X_DECLARE_CAST_SUPPORT(ApplicationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
