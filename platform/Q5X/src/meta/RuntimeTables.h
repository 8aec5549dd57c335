#pragma once
// The runtime's own reflective tables, as start-up fills their metaclass
// words.
#include "Q5X/IntrospectiveMethods.h"

namespace standin::meta {

enum RuntimeTypeId : unsigned {
    kClassObjectTypeId = 13,
    kFactoryObjectTypeId = 23,
    kBooleanTypeId = 28,
    kStringTypeId = 29,
    kRealTypeId = 32,
    kIntegerTypeId = 33,
    kRuntimeTypeCount = 34,
};

inline constexpr unsigned kClassObjectPropertyCount = 8;
// Indexed by property id; index 0 is null.
extern Q5X::MetaPropertyDescription* classObjectProperties[kClassObjectPropertyCount + 1];
extern Q5X::MetaPropertyDescription* factoryObjectProperties[1];

// Builds a property record as the package tables lay them out.
constexpr Q5X::MetaPropertyDescription makeRecord(char const* name, Q5X::PackageTableGetter typeGetter,
                                                  std::uint32_t typeId, unsigned flags, std::uint32_t lower,
                                                  std::int32_t upper, unsigned id)
{
    Q5X::MetaPropertyDescription r{};
    r.name = name;
    r.typeGetter = typeGetter;
    r.typeId = typeId;
    r.flags = flags | Q5X::kPropertyDeclared;
    r.defaultLiteral = "";
    r.lowerBound = lower;
    r.upperBound = upper;
    r.propertyId = id;
    r.associationName = typeGetter ? "" : nullptr;
    r.implicitOppositeName = typeGetter ? "" : nullptr;
    return r;
}

constexpr Q5X::MetaPropertyDescription withOpposite(Q5X::MetaPropertyDescription r, Q5X::MetaReference opposite)
{
    r.hasOpposite = true;
    r.opposite = opposite;
    r.implicitOppositeName = nullptr;
    return r;
}

} // namespace standin::meta
