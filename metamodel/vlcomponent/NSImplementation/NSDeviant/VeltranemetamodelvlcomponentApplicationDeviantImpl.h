#pragma once
// The values of one Application object in one deviant: its models, global
// namespace, clocks and tasks, the DomainRoot's domain, the Package's lists
// (the stored part of the packaged elements: the union is the identity's),
// the NamedElement's and the Element's fields, then the runtime's back
// references. Has-bit: container 0; the namespace and
// the domain have none (the pointer tells).
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/CountedRef.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/foundation/PackageLevel.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ApplicationImpl;

inline constexpr ::Q5X::StateSite kApplicationStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentApplicationDeviantImpl",
    /*hasId*/ 602, /*removeId*/ 611, /*setId*/ 620, /*getId*/ 628, /*createRootDeviation*/ 764,
    /*internal_deviationAssign*/ 680};

// Properties 1 to 4 of Application and the DomainRoot's domain. Both
// pointers are counted; the destructor releases them in reverse order, after
// the levels' lists above them.
class ApplicationFields : public NSInterface::ApplicationIntf {
public:
    using Domain = ::Veltrane::metamodel::foundation::Domain;

    SequenceOfModel getModels(::Q5X::Deviant d) override { return {&fModels, d}; }
    void setGlobalNamespace(::Q5X::Deviant, Namespace const& ns) override { fGlobalNamespace.set(ns.get()); }
    Namespace getGlobalNamespace(::Q5X::Deviant d) const override { return Namespace(kCanonical, fGlobalNamespace.get(), d); }
    SequenceOfClock getClocks(::Q5X::Deviant d) override { return {&fClocks, d}; }
    SequenceOfTask getTasks(::Q5X::Deviant d) override { return {&fTasks, d}; }

    void setDomain(::Q5X::Deviant, Domain const& domain) override { fDomain.set(domain.get()); }
    Domain getDomain(::Q5X::Deviant d) const override { return Domain(fDomain.get(), d); }

    // Public for the copy's steps, which name them.
    ::Q5X::MultiIndexImpl<Model> fModels;
    ::Q5X::CountedRef<NSInterface::NamespaceIntf> fGlobalNamespace;
    ::Q5X::MultiIndexImpl<Clock> fClocks;
    ::Q5X::MultiIndexImpl<Task> fTasks;
    ::Q5X::CountedRef<::Veltrane::metamodel::foundation::NSInterface::DomainIntf> fDomain;
};

class ApplicationDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<::Q5X::NamedElementLevel<::Q5X::PackageLevel<ApplicationFields>>>,
                              kApplicationStateSite> {
public:
    using Interface = NSInterface::ApplicationIntf;
    using Identity = ApplicationImpl;

    ApplicationDeviantImpl() = default;
    ~ApplicationDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
