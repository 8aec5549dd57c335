/*
 * Gives a type its null deviant lookups and the handles on itself, and answers its text form and
 * metaclass through getVexoName and getMetaClass.
 */
#include "Veltrane/metamodel/foundation/NSInterface/TypeIntf.h"

#include "Q5X/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/foundation/Type.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

TypeIntf const* TypeIntf::getReadDeviantI(Deviant, TypeIntf const*) const { return nullptr; }
TypeIntf* TypeIntf::getWriteDeviantI(Deviant, TypeIntf const*) const { return nullptr; }

Type TypeIntf::This(Deviant d) { return Type(this, d); }
// The cast serves only the handle's constructor; the Immutable type keeps the object read-only.
ImmutableType TypeIntf::This(Deviant d) const { return ImmutableType(const_cast<TypeIntf*>(this), d); }

::Q5X::String TypeIntf::toString() const { return ::Q5X::String(getVexoName(false)); }
::Q5X::ImmutableClass TypeIntf::getMetaType() const { return getMetaClass(); }

} // namespace Veltrane::metamodel::foundation::NSInterface
