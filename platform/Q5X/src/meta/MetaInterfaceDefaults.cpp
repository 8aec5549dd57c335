// Bodies of the meta interfaces' optional operations, for meta objects that
// do not keep what they answer.
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"

namespace Q5X::NSInterface {

String NamedElementIntf::getQualifiedName(Deviant d) const { return getName(d); }

Class ClassIntf::getSuperClass(Deviant) const { return Class(); }
bool ClassIntf::isAbstract(Deviant) const { return false; }

Type PropertyIntf::getType(Deviant) const { return Type(); }
Property PropertyIntf::getOpposite(Deviant) const { return Property(); }
Sequence<Property> PropertyIntf::getSubsettedProperties(Deviant) { return Sequence<Property>(); }
Sequence<Property> PropertyIntf::getRedefinedProperties(Deviant) { return Sequence<Property>(); }

} // namespace Q5X::NSInterface
