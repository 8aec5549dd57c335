// The runtime's package table: its class tables and the tables of its
// primitive types (no functions, no properties; only the metaclass word,
// set at start-up), indexed by type id.
#include "RuntimeTables.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"

namespace Q5X {

namespace {

// Returns by value, so each caller gets a table of its own. The last field takes only the address
// of the package table, which is defined further down.
constexpr IntrospectiveMethods primitiveTable()
{
    return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, &sPackageIntrospectiveMethods};
}

// Four separate, writable objects: start-up sets a metaclass word in each, and each type needs its
// own address in gEntries.
IntrospectiveMethods gBoolean = primitiveTable();
IntrospectiveMethods gString = primitiveTable();
IntrospectiveMethods gReal = primitiveTable();
IntrospectiveMethods gInteger = primitiveTable();

// The position is the type id, so a missing or extra null shifts every later entry. Ids without a
// table hold null, which a lookup must expect. The pointers are constant; the primitive tables
// they name stay writable.
constexpr IntrospectiveMethods* gEntries[standin::meta::kRuntimeTypeCount] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 0-9
    nullptr, nullptr, nullptr, &NSInterface::ClassObjectIntf::sIntrospectiveMethods,          // 10-13
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,          // 14-22
    &NSInterface::FactoryObjectIntf::sIntrospectiveMethods,                                   // 23
    nullptr, nullptr, nullptr, nullptr,                                                       // 24-27
    &gBoolean, &gString, nullptr, nullptr, &gReal, &gInteger,                                 // 28-33
};

using namespace standin::meta;
// These tie positions to the enum at compile time: with one null fewer in the 14-22 row,
// FactoryObjectIntf would land at 22 and the build would stop here.
static_assert(gEntries[kClassObjectTypeId] == &NSInterface::ClassObjectIntf::sIntrospectiveMethods);
static_assert(gEntries[kFactoryObjectTypeId] == &NSInterface::FactoryObjectIntf::sIntrospectiveMethods);
static_assert(gEntries[kBooleanTypeId] == &gBoolean && gEntries[kStringTypeId] == &gString);
static_assert(gEntries[kRealTypeId] == &gReal && gEntries[kIntegerTypeId] == &gInteger);

} // namespace

PackageIntrospectiveMethods const sPackageIntrospectiveMethods = {gEntries, standin::meta::kRuntimeTypeCount};

PackageIntrospectiveMethods const* get_Q5X_PackageIntrospectiveMethods() { return &sPackageIntrospectiveMethods; }

} // namespace Q5X
