#pragma once
// The stored fields of the foundation's Package level in a state (the
// packaged elements and the package imports) with the foundation Namespace's
// element imports, and their steps of a copy. A package keeps no namespace
// imports: the foundation's PackageIntf answers a new empty sequence for
// them, so neither the fields nor the copy have them.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/PackageableElement.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/Fields.h"

namespace Q5X {

// Base is the class's interface (on the foundation's PackageIntf) or the
// layers of stored fields below.
template <class Base>
class PackageLevel : public Base {
public:
    using PackageableElement = ::Veltrane::metamodel::foundation::PackageableElement;
    using PackageImport = ::Veltrane::metamodel::foundation::PackageImport;
    using ElementImport = ::Veltrane::metamodel::foundation::ElementImport;
    using SequenceOfPackageableElement = ::Veltrane::metamodel::foundation::SequenceOfPackageableElement;
    using SequenceOfPackageImport = ::Veltrane::metamodel::foundation::SequenceOfPackageImport;
    using SequenceOfElementImport = ::Veltrane::metamodel::foundation::SequenceOfElementImport;

    // The embedded storage itself, not a copy; it takes no count.
    SequenceOfPackageableElement getPackagedElements(Deviant d) override
    {
        return SequenceOfPackageableElement(&fPackagedElements, d);
    }
    SequenceOfPackageImport getPackageImports(Deviant d) override
    {
        return SequenceOfPackageImport(&fPackageImports, d);
    }
    SequenceOfElementImport getElementImports(Deviant d) override
    {
        return SequenceOfElementImport(&fElementImports, d);
    }

    MultiIndexImpl<PackageableElement> fPackagedElements;
    MultiIndexImpl<PackageImport> fPackageImports;
    MultiIndexImpl<ElementImport> fElementImports;
};

// The Package level's steps of a copy, with the element imports; the
// NamedElement level's follow.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyPackageSteps(CopySides<S, Intf> const& c)
{
    using ::Veltrane::metamodel::foundation::NSInterface::PackageIntf;
    copyList<&PackageIntf::getPackagedElements, &S::fPackagedElements>(c);
    copyList<&PackageIntf::getPackageImports, &S::fPackageImports>(c);
    copyList<&PackageIntf::getElementImports, &S::fElementImports>(c);
}

} // namespace Q5X
