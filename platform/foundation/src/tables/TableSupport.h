#pragma once
// What the reflective tables of the foundation share: the property records
// and the table of a level, over the shared frame of the eight functions.
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/standin/ReflectiveTable.h"
#include "Veltrane/metamodel/foundation/PackageTables.h"

namespace Veltrane::metamodel::foundation::detail {

// Every foundation table raises its failures here.
inline constexpr ::standin::TableFailureSite kTableFailures{
    "Veltrane/metamodel/foundation/NSImplementation/IntrospectiveMethods", 20, 25};

inline constexpr ::Q5X::PackageTableGetter kFoundation = &getPackageIntrospectiveMethods;
inline constexpr ::Q5X::PackageTableGetter kRuntime = &::Q5X::get_Q5X_PackageIntrospectiveMethods;
inline constexpr std::uint32_t kRuntimeClassObjectTypeId = 13;
inline constexpr std::uint32_t kRuntimeBooleanTypeId = 28;
inline constexpr std::uint32_t kRuntimeStringTypeId = 29;
inline constexpr std::uint32_t kRuntimeIntegerTypeId = 33;
inline constexpr unsigned kMany = ::Q5X::kPropertyMultiValued;
inline constexpr unsigned kComposite = ::Q5X::kPropertyComposite;

constexpr ::Q5X::MetaPropertyDescription makeProperty(char const* name, ::Q5X::PackageTableGetter typeGetter,
                                                     std::uint32_t typeId, unsigned flags, std::uint32_t lower,
                                                     std::int32_t upper, unsigned id)
{
    ::Q5X::MetaPropertyDescription r{};
    r.name = name;
    r.typeGetter = typeGetter;
    r.typeId = typeId;
    r.flags = flags | ::Q5X::kPropertyDeclared;
    r.defaultLiteral = "";
    r.lowerBound = lower;
    r.upperBound = upper;
    r.propertyId = id;
    return r;
}

// A contained list of elements of the foundation's type typeId.
constexpr ::Q5X::MetaPropertyDescription containedList(char const* name, std::uint32_t typeId, unsigned id)
{
    return makeProperty(name, kFoundation, typeId, kMany | kComposite, 0, -1, id);
}

constexpr ::Q5X::MetaPropertyDescription withOpposite(::Q5X::MetaPropertyDescription r, std::uint32_t typeId,
                                                     unsigned propertyId)
{
    r.hasOpposite = true;
    r.opposite = {kFoundation, typeId, propertyId, {}};
    return r;
}

// The superclass reference of a table.
constexpr ::Q5X::MetaReference superclass(::Q5X::PackageTableGetter getter, std::uint32_t typeId)
{
    return {getter, typeId, 0, {}};
}

using ::standin::multiValued;
using ::standin::PropertyOperations;
using ::standin::singleValued;

// The table of level L: Operations lists its properties' operations by id;
// a level without properties of its own keeps the default, which refuses
// every id.
template <class L, char const* Name, auto const& Operations = ::standin::kNoOperations<L>>
constexpr ::Q5X::IntrospectiveMethods levelTable(::Q5X::MetaPropertyDescription** properties,
                                                 ::Q5X::MetaReference const* base)
{
    using Level = ::standin::CastLevel<L, Name, kTableFailures>;
    return ::standin::ReflectiveTable<Level, Operations>::table(properties, base, &sPackageIntrospectiveMethods);
}

} // namespace Veltrane::metamodel::foundation::detail
