/*
 * Records which interface level a default body asks for its state and what it then does there. A
 * call on an identity runs the body inherited from the interface; that body asks one of the
 * identity's pairs, the pair logs its level and returns the single state, and the state's accessor
 * logs its own name before it touches a field. The deviant never selects storage: setters ignore
 * it and getters use it only to build the handle they return. State and identity need the same
 * log, or the order between their entries is lost, and the log must outlive the state.
 */
#pragma once
// Test objects for the foundation's default bodies, shaped like the
// package's classes: a state per chain that overrides the field accessors
// (as the package's states do) and an identity whose every read/write pair
// answers that one state. Both write into one log, in call order:
//   "read Element", "write NamedElement", ...  a pair of that level was asked
//   "getName", "setContainerQ5X", ...           a field accessor of the state ran
// so a test sees which level a body went through and what it did there.
//
// Chains: PackageState/PackageIdentity (DomainRoot, so Package, Namespace,
// PackageableElement, NamedElement, Element), PropertyState/PropertyIdentity
// (Property, TypedElement) and OperationState/OperationIdentity (Operation,
// Namespace). The identities are stack objects: they count, never delete.
#include <string>
#include <type_traits>
#include <vector>

#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Veltrane/metamodel/foundation/Foundation.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"

namespace foundationtest {

namespace fd = Veltrane::metamodel::foundation;
namespace fi = Veltrane::metamodel::foundation::NSInterface;
using Q5X::Deviant;
using Log = std::vector<std::string>;

// A state or identity seen as level L. Package chains meet in
// NamedElementIntf; the shared levels are taken through the first base.
template <class L, class S>
L* asLevel(S* s)
{
    // Both conditions must hold: S derives from NamespaceIntf, and L is NamespaceIntf or one of
    // its bases. PackageState as ElementIntf meets both and goes through NamespaceIntf, where a
    // direct conversion could be ambiguous. PackageState as PackageableElementIntf fails the
    // second condition and PropertyState fails the first, so those convert directly.
    if constexpr (std::is_base_of_v<fi::NamespaceIntf, S> && std::is_base_of_v<L, fi::NamespaceIntf>)
        return static_cast<fi::NamespaceIntf*>(s);
    else
        return s;
}
template <class L, class S>
L const* asLevel(S const* s)
{
    return asLevel<L>(const_cast<S*>(s));
}

// The fields every named element's state stores, plus the runtime's back
// reference to the container and the applied stereotypes.
template <class Intf>
class NamedFields : public Intf {
public:
    explicit NamedFields(Log& log) : fLog(log) {}
    // Gives back the count on the container through the private helper, not through
    // removeContainerQ5X, so this release leaves no log entry.
    ~NamedFields() override { setContainer(nullptr); }

    Q5X::ClassObject getContainerQ5X(Deviant d) const override
    {
        note("getContainerQ5X");
        return Q5X::ClassObject(fContainer, d);
    }
    bool hasContainerQ5X(Deviant) const override
    {
        note("hasContainerQ5X");
        return fContainer != nullptr;
    }
    // A null handle clears the container just as removeContainerQ5X does; only the log entry
    // differs.
    void setContainerQ5X(Deviant, Q5X::ClassObject const& container) override
    {
        note("setContainerQ5X");
        setContainer(container.get());
    }
    void removeContainerQ5X(Deviant) override
    {
        note("removeContainerQ5X");
        setContainer(nullptr);
    }
    // The returned handle is built on the address of the member, so it refers to this state's own
    // storage and must not be used once the state is gone. The other sequence getters work the
    // same way.
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d) override
    {
        note("getAppliedStereotypeInstances");
        return Q5X::SequenceOfStereotypeObject(&fStereotypes, d);
    }
    fd::SequenceOfComment getOwnedComments(Deviant d) override
    {
        note("getOwnedComments");
        return fd::SequenceOfComment(&fComments, d);
    }
    Q5X::String getName(Deviant) const override
    {
        note("getName");
        return fName;
    }
    void setName(Deviant, Q5X::String const& name) override
    {
        note("setName");
        fName = name;
    }
    fd::VisibilityKind getVisibility(Deviant) const override
    {
        note("getVisibility");
        return fVisibility;
    }
    void setVisibility(Deviant, fd::VisibilityKind const& visibility) override
    {
        note("setVisibility");
        fVisibility = visibility;
    }
    fd::SequenceOfDependency getClientDependencies(Deviant d) override
    {
        note("getClientDependencies");
        return fd::SequenceOfDependency(&fClientDependencies, d);
    }

    // The three destruction steps do nothing and are not logged: the fields keep their values
    // until the state itself dies.
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    // The storages, for checks that views never hand them out.
    Q5X::Generic::SequenceIntf* commentStorage() { return &fComments; }
    Q5X::Generic::SequenceIntf* clientDependencyStorage() { return &fClientDependencies; }
    Q5X::NSInterface::ClassObjectIntf* container() const { return fContainer; }

protected:
    // Const and still able to append, because fLog is a reference and the constness of the state
    // does not reach the log. The const getters rely on this.
    void note(char const* call) const { fLog.push_back(call); }

private:
    // Takes the new count before giving up the old one, so that setting the same container again
    // cannot drop its count to zero. If this state is the sole holder, the count goes 1, 2, 1; in
    // the opposite order it would pass through 0. A null argument only releases the old container.
    void setContainer(Q5X::NSInterface::ClassObjectIntf* container)
    {
        if (container)
            container->incRef();
        if (fContainer)
            fContainer->decRef();
        fContainer = container;
    }

    Log& fLog;
    Q5X::NSInterface::ClassObjectIntf* fContainer = nullptr;
    Q5X::String fName;
    fd::VisibilityKind fVisibility;
    Q5X::MultiIndexImpl<Q5X::StereotypeObject> fStereotypes;
    Q5X::MultiIndexImpl<fd::Comment> fComments;
    Q5X::MultiIndexImpl<fd::Dependency> fClientDependencies;
};

class PackageState final : public NamedFields<fi::DomainRootIntf> {
public:
    using NamedFields::NamedFields;
    // Releases the count on the domain by way of the logging setter, so a dying package state adds
    // one more "setDomain" entry. The log must still exist then, and a test that compares the log
    // after the state is gone will see that entry.
    ~PackageState() override { setDomain(Deviant(), fd::Domain()); }

    fd::SequenceOfElementImport getElementImports(Deviant d) override
    {
        note("getElementImports");
        return fd::SequenceOfElementImport(&fElementImports, d);
    }
    fd::SequenceOfPackageableElement getPackagedElements(Deviant d) override
    {
        note("getPackagedElements");
        return fd::SequenceOfPackageableElement(&fPackagedElements, d);
    }
    fd::SequenceOfPackageImport getPackageImports(Deviant d) override
    {
        note("getPackageImports");
        return fd::SequenceOfPackageImport(&fPackageImports, d);
    }
    fd::Domain getDomain(Deviant d) const override
    {
        note("getDomain");
        return fd::Domain(fDomain, d);
    }
    // Counts the new domain before releasing the old one, for the same reason as setContainer.
    void setDomain(Deviant, fd::Domain const& domain) override
    {
        note("setDomain");
        if (domain.get())
            domain.get()->incRef();
        if (fDomain)
            fDomain->decRef();
        fDomain = domain.get();
    }

    Q5X::Generic::SequenceIntf* packagedElementStorage() { return &fPackagedElements; }

private:
    Q5X::MultiIndexImpl<fd::ElementImport> fElementImports;
    Q5X::MultiIndexImpl<fd::PackageableElement> fPackagedElements;
    Q5X::MultiIndexImpl<fd::PackageImport> fPackageImports;
    fi::DomainIntf* fDomain = nullptr;
};

class PropertyState final : public NamedFields<fi::PropertyIntf> {
public:
    using NamedFields::NamedFields;
    // Clears the three handles through the accessors, which appends "setType", "removeOwnedType"
    // and "removeDefaultValue" to the log in that order. The base destructor then releases the
    // container without an entry.
    ~PropertyState() override
    {
        setType(Deviant(), fd::Type());
        removeOwnedType(Deviant());
        removeDefaultValue(Deviant());
    }

    // Wraps the stored object anew in the deviant asked for; returning fType itself would hand out
    // the deviant it was set with.
    fd::Type getType(Deviant d) const override
    {
        note("getType");
        return fd::Type(fType.get(), d);
    }
    void setType(Deviant, fd::Type const& type) override
    {
        note("setType");
        fType = type;
    }
    // Presence is no separate flag, just a stored handle that is not null. Passing a null type to
    // setOwnedType therefore reads back as absent, and hasDefaultValue follows the same rule.
    bool hasOwnedType(Deviant) const override
    {
        note("hasOwnedType");
        return fOwnedType.get() != nullptr;
    }
    void removeOwnedType(Deviant) override
    {
        note("removeOwnedType");
        fOwnedType = fd::Type();
    }
    void setOwnedType(Deviant, fd::Type const& type) override
    {
        note("setOwnedType");
        fOwnedType = type;
    }
    fd::Type getOwnedType(Deviant d) const override
    {
        note("getOwnedType");
        return fd::Type(fOwnedType.get(), d);
    }
    Q5X::Boolean isStatic(Deviant) const override
    {
        note("isStatic");
        return fIsStatic;
    }
    void setIsStatic(Deviant, Q5X::Boolean const& value) override
    {
        note("setIsStatic");
        fIsStatic = value;
    }
    bool hasDefaultValue(Deviant) const override
    {
        note("hasDefaultValue");
        return fDefaultValue.get() != nullptr;
    }
    void removeDefaultValue(Deviant) override
    {
        note("removeDefaultValue");
        fDefaultValue = fd::ValueSpecification();
    }
    void setDefaultValue(Deviant, fd::ValueSpecification const& value) override
    {
        note("setDefaultValue");
        fDefaultValue = value;
    }
    fd::ValueSpecification getDefaultValue(Deviant d) const override
    {
        note("getDefaultValue");
        return fd::ValueSpecification(fDefaultValue.get(), d);
    }

private:
    fd::Type fType;
    fd::Type fOwnedType;
    Q5X::Boolean fIsStatic;
    fd::ValueSpecification fDefaultValue;
};

// Beyond the named fields it holds just three sequences by value, so it needs no destructor of its
// own and logs nothing when it dies.
class OperationState final : public NamedFields<fi::OperationIntf> {
public:
    using NamedFields::NamedFields;

    fd::SequenceOfParameter getOwnedParameters(Deviant d) override
    {
        note("getOwnedParameters");
        return fd::SequenceOfParameter(&fParameters, d);
    }
    fd::SequenceOfElementImport getElementImports(Deviant d) override
    {
        note("getElementImports");
        return fd::SequenceOfElementImport(&fElementImports, d);
    }
    fd::SequenceOfNamespaceImport getNamespaceImports(Deviant d) override
    {
        note("getNamespaceImports");
        return fd::SequenceOfNamespaceImport(&fNamespaceImports, d);
    }

    Q5X::Generic::SequenceIntf* parameterStorage() { return &fParameters; }

private:
    Q5X::MultiIndexImpl<fd::Parameter> fParameters;
    Q5X::MultiIndexImpl<fd::ElementImport> fElementImports;
    Q5X::MultiIndexImpl<fd::NamespaceImport> fNamespaceImports;
};

// Every pair of level L answers the identity's one state, logged.
#define FOUNDATIONTEST_PAIR(L, name)                                                       \
    L const* getReadDeviantI(Deviant, L const*) const override                             \
    {                                                                                      \
        fLog.push_back("read " name);                                                      \
        return asLevel<L>(&fState);                                                        \
    }                                                                                      \
    L* getWriteDeviantI(Deviant, L const*) const override                                  \
    {                                                                                      \
        fLog.push_back("write " name);                                                     \
        return asLevel<L>(&fState);                                                        \
    }

template <class Intf, class State>
class TestIdentity : public Intf {
public:
    TestIdentity(State& state, Log& log) : fState(state), fLog(log) {}

    // The count starts at 0 and falling back to 0 has no effect, which is what allows the object
    // to live on the stack. A test can compare numRef before and after a call to check that
    // references were balanced.
    void incRef() override { ++fCount; }
    void decRef() override { --fCount; }
    int numRef() const override { return fCount; }
    bool deviant_isValid(Deviant) const override { return true; }

    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    // These four levels are common to all the chains, and the concrete identities add the rest.
    // The overloads added there hide these by name on the concrete type, but virtual calls made
    // through an interface still arrive here.
    FOUNDATIONTEST_PAIR(Q5X::NSInterface::ObjectIntf, "Object")
    FOUNDATIONTEST_PAIR(Q5X::NSInterface::ClassObjectIntf, "ClassObject")
    FOUNDATIONTEST_PAIR(fi::ElementIntf, "Element")
    FOUNDATIONTEST_PAIR(fi::NamedElementIntf, "NamedElement")

    // This object as level L.
    template <class L>
    L* as()
    {
        return asLevel<L>(this);
    }

protected:
    State& fState;
    Log& fLog;
    int fCount = 0;
};

// Of the four pairs added here, only Namespace takes the NamespaceIntf route in asLevel; the other
// three levels are not bases of it and convert directly.
class PackageIdentity final : public TestIdentity<fi::DomainRootIntf, PackageState> {
public:
    using TestIdentity::TestIdentity;
    FOUNDATIONTEST_PAIR(fi::NamespaceIntf, "Namespace")
    FOUNDATIONTEST_PAIR(fi::PackageableElementIntf, "PackageableElement")
    FOUNDATIONTEST_PAIR(fi::PackageIntf, "Package")
    FOUNDATIONTEST_PAIR(fi::DomainRootIntf, "DomainRoot")
};

class PropertyIdentity final : public TestIdentity<fi::PropertyIntf, PropertyState> {
public:
    using TestIdentity::TestIdentity;
    FOUNDATIONTEST_PAIR(fi::TypedElementIntf, "TypedElement")
    FOUNDATIONTEST_PAIR(fi::PropertyIntf, "Property")
};

class OperationIdentity final : public TestIdentity<fi::OperationIntf, OperationState> {
public:
    using TestIdentity::TestIdentity;
    FOUNDATIONTEST_PAIR(fi::NamespaceIntf, "Namespace")
    FOUNDATIONTEST_PAIR(fi::OperationIntf, "Operation")
};

#undef FOUNDATIONTEST_PAIR

} // namespace foundationtest
