/*
 * Implements the class level of the metamodel, which inherits from more than one base. Operations
 * shared by the bases are forwarded to TypeIntf, so that one body answers for them; the deviant
 * lookups answer null at this level, and the owned operations are a union with no parts.
 */
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"

#include "../views/Views.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Veltrane/metamodel/foundation/Class.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "Veltrane/metamodel/foundation/Operation.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

// Both tables run the first base's body on the object's start.
#define VELTRANE_FOUNDATION_DEFINE_SHARED(result, name, parameters, arguments, qualifiers) \
    result ClassIntf::name parameters qualifiers { return TypeIntf::name arguments; }
// Expands to one forwarding definition per listed operation; the qualified TypeIntf call is bound
// statically, so it cannot dispatch back into the override.
VELTRANE_FOUNDATION_SHARED_OPERATIONS(VELTRANE_FOUNDATION_DEFINE_SHARED)
#undef VELTRANE_FOUNDATION_DEFINE_SHARED

ClassIntf const* ClassIntf::getReadDeviantI(Deviant, ClassIntf const*) const { return nullptr; }
ClassIntf* ClassIntf::getWriteDeviantI(Deviant, ClassIntf const*) const { return nullptr; }

Class ClassIntf::This(Deviant d) { return Class(this, d); }
// The cast only satisfies the handle's constructor, which takes a non-const pointer; the immutable
// handle type carries the constness on.
ImmutableClass ClassIntf::This(Deviant d) const { return ImmutableClass(const_cast<ClassIntf*>(this), d); }

SequenceOfOperation ClassIntf::getOwnedOperations(Deviant d) { return detail::UnionBuilder<Operation>(d, 0).done(); }

// Same result as the mutable form, because with no part added there is no association to leave
// out.
SequenceOfOperation ClassIntf::getOwnedOperationsWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<Operation>(d, 0).done();
}

::Q5X::String ClassIntf::toString() const { return TypeIntf::toString(); }
::Q5X::ImmutableClass ClassIntf::getMetaType() const { return TypeIntf::getMetaType(); }

} // namespace Veltrane::metamodel::foundation::NSInterface
