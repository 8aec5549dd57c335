#pragma once
// The runtime's attribute values as BRIX values: their holders answer the
// runtime's value types and compare by value.
#include "BRIX/any.h"
#include "Q5X/Values.h"

namespace BRIX {
template <> TypeInfo any::holder<Q5X::String>::type() const;
template <> bool any::holder<Q5X::String>::equals(placeholder const* other) const;
template <> TypeInfo any::holder<Q5X::Integer>::type() const;
template <> bool any::holder<Q5X::Integer>::equals(placeholder const* other) const;
template <> TypeInfo any::holder<Q5X::Real>::type() const;
template <> bool any::holder<Q5X::Real>::equals(placeholder const* other) const;
template <> TypeInfo any::holder<Q5X::Boolean>::type() const;
template <> bool any::holder<Q5X::Boolean>::equals(placeholder const* other) const;
} // namespace BRIX

namespace Q5X {
// The type infos of the four built-in attribute types.
BRIX::TypeInfo const& stringTypeInfo();
BRIX::TypeInfo const& integerTypeInfo();
BRIX::TypeInfo const& realTypeInfo();
BRIX::TypeInfo const& booleanTypeInfo();
} // namespace Q5X
