/*
 * Wraps a type in a TypeInfo that takes ownership, choosing the kind by dynamic type: Enum for an
 * EnumType, otherwise Value.
 */
#include "BRIX/Type.h"

#include "BRIX/EnumType.h"

namespace BRIX {

Type::~Type() = default;

std::string Type::name() const
{
    return std::string();
}

TypeInfo Type::CreateTypeInfo(Type* type)
{
    bool const isEnum = dynamic_cast<EnumType const*>(type) != nullptr;
    return TypeInfo(type, isEnum ? TypeInfo::Kind::Enum : TypeInfo::Kind::Value);
}

} // namespace BRIX
