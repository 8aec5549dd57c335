// Reflective table of the runtime's factory objects (type id 23). The class
// adds no property of its own: every id is illegal here, and the inherited
// ones are served by the superclass's table.
#include "RuntimeTables.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/standin/ReflectiveTable.h"

namespace standin::meta {

namespace {

constexpr char kName[] = "Q5X.FactoryObject";
constexpr TableFailureSite kFailures{"q5x/kernel/FactoryObjectReflection", 25, 26};
using FactoryObjectLevel = CastLevel<Q5X::NSInterface::FactoryObjectIntf, kName, kFailures>;

Q5X::MetaReference const kSuperclass = {&Q5X::get_Q5X_PackageIntrospectiveMethods, kClassObjectTypeId, 0, {}};

} // namespace

Q5X::MetaPropertyDescription* factoryObjectProperties[1] = {nullptr};

} // namespace standin::meta

namespace Q5X::NSInterface {

// The metaclass word is filled at start-up.
IntrospectiveMethods FactoryObjectIntf::sIntrospectiveMethods =
    ::standin::ReflectiveTable<::standin::meta::FactoryObjectLevel>::table(
        ::standin::meta::factoryObjectProperties, &::standin::meta::kSuperclass, &sPackageIntrospectiveMethods);

} // namespace Q5X::NSInterface
