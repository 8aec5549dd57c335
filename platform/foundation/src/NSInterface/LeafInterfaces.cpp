// The default bodies of the leaf interfaces: null pairs, the handles of the
// object itself, and the two lists that leaves keep.
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/DomainRoot.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "kernel/containers/sequence/SequenceFactories.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

// Stamps out four bodies for one class by pasting its name: X = Comment gives the two null lookups
// of CommentIntf and the handles Comment and ImmutableComment. The names XIntf, X and ImmutableX
// must therefore exist, with their header included above.
#define VELTRANE_FOUNDATION_LEAF_DEFAULTS(X)                                                       \
    X##Intf const* X##Intf::getReadDeviantI(Deviant, X##Intf const*) const { return nullptr; }     \
    X##Intf* X##Intf::getWriteDeviantI(Deviant, X##Intf const*) const { return nullptr; }          \
    X X##Intf::This(Deviant d) { return X(this, d); }                                              \
    Immutable##X X##Intf::This(Deviant d) const { return Immutable##X(const_cast<X##Intf*>(this), d); }

// A class belongs in this list only while no other source defines these four members for it; a
// second definition would clash. NamedElement, for one, has its own file and is included here just
// for the client list.
VELTRANE_FOUNDATION_LEAF_DEFAULTS(Comment)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(Dependency)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(Domain)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(ElementImport)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(NamespaceImport)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(PackageImport)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(Parameter)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(ValueSpecification)
VELTRANE_FOUNDATION_LEAF_DEFAULTS(ValueType)

#undef VELTRANE_FOUNDATION_LEAF_DEFAULTS

// Plain lists: no opposite end is kept.
SequenceOfNamedElement DependencyIntf::getClients(Deviant d)
{
    // A client's getClientDependencies is a separate plain list under another id, so a caller who
    // needs both directions has to fill both.
    return ::Q5X::makeDeviantSequence<NamedElement>(this, d, kClientId);
}

SequenceOfDomainRoot DomainIntf::getDomainRoots(Deviant d)
{
    // The sequence goes out without an association wrapper, so no end on the root's side is named.
    return ::Q5X::makeDeviantSequence<DomainRoot>(this, d, kDomainRootId);
}

} // namespace Veltrane::metamodel::foundation::NSInterface
