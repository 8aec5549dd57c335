/*
 * Retains and releases counted cells through untyped value pointers, and compares two such values
 * by content, not address.
 */
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace Q5X {

namespace {
template <class P>
void manageCell(void* value, bool retain)
{
    if (!value)
        return;
    // Holds only while the value stays the cell's first member.
    auto* cell = reinterpret_cast<PrimitiveCell<P>*>(static_cast<P*>(value));
    // Cells start at 0, so a retain must come first: a release at 0 would wrap the unsigned count
    // and free nothing.
    if (retain)
        ++cell->count;
    else if (--cell->count == 0)
        delete cell;
}
} // namespace

void integerRefManager(void* value, bool retain) { manageCell<Integer>(value, retain); }
void externalToolInfoRefManager(void* value, bool retain) { manageCell<ExternalToolInfo>(value, retain); }

bool integerEqual(void const* a, void const* b)
{
    // Unlike the managers, this needs both pointers non-null.
    return static_cast<Integer const*>(a)->value() == static_cast<Integer const*>(b)->value();
}

bool externalToolInfoEqual(void const* a, void const* b)
{
    return *static_cast<ExternalToolInfo const*>(a) == *static_cast<ExternalToolInfo const*>(b);
}

} // namespace Q5X
