/*
 * Gives a packageable element null deviant lookups and the two handles on itself, the same four
 * bodies that the leaf interfaces get from a macro.
 */
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"

#include "Veltrane/metamodel/foundation/PackageableElement.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

PackageableElementIntf const* PackageableElementIntf::getReadDeviantI(Deviant, PackageableElementIntf const*) const
{
    return nullptr;
}
PackageableElementIntf* PackageableElementIntf::getWriteDeviantI(Deviant, PackageableElementIntf const*) const
{
    return nullptr;
}

PackageableElement PackageableElementIntf::This(Deviant d) { return PackageableElement(this, d); }
ImmutablePackageableElement PackageableElementIntf::This(Deviant d) const
{
    // The cast is there for the handle's constructor; the Immutable type keeps the element
    // read-only.
    return ImmutablePackageableElement(const_cast<PackageableElementIntf*>(this), d);
}

} // namespace Veltrane::metamodel::foundation::NSInterface
