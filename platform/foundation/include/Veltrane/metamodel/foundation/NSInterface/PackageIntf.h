#pragma once
// Packages: namespaces that own packageable elements and import packages.
// PackageableElementIntf is a second base, a subobject of its own, which the
// cooperative cast to it answers; the levels both chains share are answered
// once here. A package has no namespace imports: it answers a new empty
// sequence without asking any state.
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/SharedLevels.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class PackageIntf : public NamespaceIntf, public PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kPackagedElementId = 1;
    static constexpr unsigned kPackageImportId = 2;
    static constexpr unsigned kNestedPackageId = 3;

    SequenceOfNamespaceImport getNamespaceImports(::Q5X::Deviant d) override;
    SequenceOfNamespaceImport getNamespaceImportsWithoutAssociation(::Q5X::Deviant d) const override;

    // The package's own text and meta type, in both tables.
    ::Q5X::String toString() const override;
    ::Q5X::ImmutableClass getMetaType() const override;

    // Empty here.
    virtual SequenceOfType getOwnedTypes(::Q5X::Deviant d);
    virtual SequenceOfType getOwnedTypesWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfPackage getNestedPackages(::Q5X::Deviant d);
    virtual SequenceOfPackage getNestedPackagesWithoutAssociation(::Q5X::Deviant d) const;
    // Derived from the container; the setters and removers raise.
    virtual bool hasNestingPackage(::Q5X::Deviant d) const;
    virtual void removeNestingPackage(::Q5X::Deviant d);
    virtual void setNestingPackage(::Q5X::Deviant d, Package const& package);
    virtual Package getNestingPackage(::Q5X::Deviant d) const;
    virtual void removeOnlyNestingPackage(::Q5X::Deviant d);
    virtual void setOnlyNestingPackage(::Q5X::Deviant d, Package const& package);
    virtual SequenceOfPackageableElement getPackagedElements(::Q5X::Deviant d);
    virtual SequenceOfPackageableElement getPackagedElementsWithoutAssociation(::Q5X::Deviant d) const;
    virtual SequenceOfPackageImport getPackageImports(::Q5X::Deviant d);
    virtual SequenceOfPackageImport getPackageImportsWithoutAssociation(::Q5X::Deviant d) const;

    // The levels inherited twice, answered once (SharedLevels.h).
    VELTRANE_FOUNDATION_SHARED_OPERATIONS(VELTRANE_FOUNDATION_DECLARE_SHARED)
    VELTRANE_FOUNDATION_SHARED_PURE_OPERATIONS(VELTRANE_FOUNDATION_DECLARE_SHARED_PURE)

    using NamespaceIntf::getReadDeviantI;
    using NamespaceIntf::getWriteDeviantI;
    using PackageableElementIntf::getReadDeviantI;
    using PackageableElementIntf::getWriteDeviantI;
    virtual PackageIntf const* getReadDeviantI(::Q5X::Deviant d, PackageIntf const*) const;
    virtual PackageIntf* getWriteDeviantI(::Q5X::Deviant d, PackageIntf const*) const;

    Package This(::Q5X::Deviant d);
    ImmutablePackage This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(PackageIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Package.h"
