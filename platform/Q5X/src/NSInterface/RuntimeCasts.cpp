// Cast tables of the runtime's interfaces, each listing its chain to the
// counting interface.
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/RuntimeCastSupport.h"

namespace Q5X::NSInterface {

// Holds the tail shared by the classes below, so a line spells out just the bases above
// ClassObjectIntf. EnumerationIntf thus gets DataTypeIntf, TypeIntf, NamedElementIntf,
// ClassObjectIntf, ObjectIntf and ReferenceCountingIntf.
#define Q5X_CLASS_OBJECT_CHAIN ClassObjectIntf, ObjectIntf, ReferenceCountingIntf

// Chains are written out in full and not derived from one another. A new base therefore has to be
// added to the line of its class and to the lines of the classes below it: TypeIntf, for instance,
// is repeated for DataTypeIntf, EnumerationIntf and ClassIntf.
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(FactoryObjectIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(FactoryIntf, FactoryObjectIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(StereotypeObjectIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(ModelIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(NamespaceIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(PackageIntf, NamespaceIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(TypeIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(DataTypeIntf, TypeIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(EnumerationIntf, DataTypeIntf, TypeIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(EnumerationLiteralIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(ClassIntf, TypeIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(PropertyIntf, NamedElementIntf, Q5X_CLASS_OBJECT_CHAIN)

} // namespace Q5X::NSInterface
