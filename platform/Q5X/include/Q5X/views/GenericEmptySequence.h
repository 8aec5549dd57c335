#pragma once
// A counted view that is always empty: removals and clearing do nothing,
// additions raise.
#include "Q5X/views/ComputedSequence.h"

namespace Q5X {

class GenericEmptySequence final : public ComputedSequence {
public:
    Generic::Ref generic_at(Deviant d, int index) const override;
    int generic_size(Deviant) const override { return 0; }
    bool generic_contains(Deviant, Generic::Ref const&) const override { return false; }
    void generic_clear(Deviant) override {}
    int generic_removeAll(Deviant, Generic::Ref const&) override { return 0; }
};

} // namespace Q5X
