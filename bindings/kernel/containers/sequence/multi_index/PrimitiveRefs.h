#pragma once
// Refs of primitive elements (tool infos, integers): the value lives in a new
// counted cell {value, 32-bit count} that the Ref's manager retains and
// frees; the fourth word is the value's equality function. The managers are
// defined once, so every library hands out the same function addresses.
#include <cstdint>

#include "Q5X/Values.h"
#include "kernel/containers/sequence/Ref.h"

namespace Q5X {

// The value comes first: the Ref's value pointer designates it.
template <class P>
struct PrimitiveCell {
    P value;
    std::uint32_t count;
};

void integerRefManager(void* value, bool retain);
void externalToolInfoRefManager(void* value, bool retain);
bool integerEqual(void const* a, void const* b);
bool externalToolInfoEqual(void const* a, void const* b);

template <class P>
struct PrimitiveRefTraits;

template <>
struct PrimitiveRefTraits<Integer> {
    static constexpr Generic::Ref::Manager manager = &integerRefManager;
    static constexpr Generic::Ref::Equal equal = &integerEqual;
};

template <>
struct PrimitiveRefTraits<ExternalToolInfo> {
    static constexpr Generic::Ref::Manager manager = &externalToolInfoRefManager;
    static constexpr Generic::Ref::Equal equal = &externalToolInfoEqual;
};

// A Ref holding the only count on a new cell with a copy of value.
template <class P>
Generic::Ref makePrimitiveRef(P const& value)
{
    auto* cell = new PrimitiveCell<P> {value, 0};
    return Generic::Ref(&cell->value, Deviant(), PrimitiveRefTraits<P>::manager, PrimitiveRefTraits<P>::equal);
}

} // namespace Q5X
