#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"

#include "../views/Views.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/foundation/Class.h"
#include "Veltrane/metamodel/foundation/Operation.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::Deviant;

void ClassIntf::incRef() {}
void ClassIntf::decRef() {}
int ClassIntf::numRef() const { return 0; }
bool ClassIntf::deviant_isValid(Deviant) const { return false; }
Deviant ClassIntf::getRootDeviant() const { return Deviant(); }

ClassIntf const* ClassIntf::getReadDeviantI(Deviant, ClassIntf const*) const { return nullptr; }
ClassIntf* ClassIntf::getWriteDeviantI(Deviant, ClassIntf const*) const { return nullptr; }

Class ClassIntf::This(Deviant d) { return Class(this, d); }
ImmutableClass ClassIntf::This(Deviant d) const { return ImmutableClass(const_cast<ClassIntf*>(this), d); }

SequenceOfOperation ClassIntf::getOwnedOperations(Deviant d) { return detail::UnionBuilder<Operation>(d, 0).done(); }

SequenceOfOperation ClassIntf::getOwnedOperationsWithoutAssociation(Deviant d) const
{
    return detail::UnionBuilder<Operation>(d, 0).done();
}

::Q5X::String ClassIntf::toString() const { return TypeIntf::toString(); }
::Q5X::ImmutableClass ClassIntf::getMetaType() const { return TypeIntf::getMetaType(); }

} // namespace Veltrane::metamodel::foundation::NSInterface
