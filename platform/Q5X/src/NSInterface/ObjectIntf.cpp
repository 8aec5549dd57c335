/*
 * Defines an object without deviations: it is valid in no deviant, its deviation lookups give null
 * and its deviation changes do nothing. Classes that keep a state per deviant have to override
 * these.
 */
#include "Q5X/NSInterface/ObjectIntf.h"

#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/Values.h"

namespace Q5X::NSInterface {

using CooperativeVisitor::internal::ClassInfo;

ClassInfo const& ObjectIntf::classInfo()
{
    // Built on the first call, so other static initialisers can use it whatever their order.
    static ClassInfo const info = makeQ5XClassInfo<ObjectIntf>();
    return info;
}

bool ObjectIntf::deviant_isValid(Deviant) const { return false; }
void ObjectIntf::deviant_destroyState(ObjectIntf*) {}
void ObjectIntf::deviant_markModelDestroyed() {}
void ObjectIntf::deviant_commitTransientState(Deviant) {}
ObjectIntf* ObjectIntf::deviant_getCopyOfDeviation(Deviant) { return nullptr; }
ObjectIntf* ObjectIntf::internal_getDeviation(Deviant) { return nullptr; }
void ObjectIntf::internal_setDeviation(Deviant, ObjectIntf*) {}
ObjectIntf* ObjectIntf::internal_createDeviation(Deviant) { return nullptr; }
void ObjectIntf::internal_destroyDeviation(Deviant) {}
void ObjectIntf::internal_deviationAssign(Deviant, ObjectIntf*, Deviant) {}
Deviant ObjectIntf::getRootDeviant() const { return Deviant(); }

// Raises unless overridden, and toString then raises with it. A class that does name itself is
// printed with the name for false, for instance "Q5X.StereotypeObject".
char const* ObjectIntf::getVexoName(bool) const
{
    raiseAt("q5x/kernel/ObjectIntf", 61, "Internal Error");
}

String ObjectIntf::toString() const { return String(getVexoName(false)); }
ImmutableClass ObjectIntf::getMetaType() const { return ImmutableClass(); }
ObjectIntf const* ObjectIntf::getReadDeviantI(Deviant, ObjectIntf const*) const { return nullptr; }
ObjectIntf* ObjectIntf::getWriteDeviantI(Deviant, ObjectIntf const*) const { return nullptr; }

} // namespace Q5X::NSInterface
