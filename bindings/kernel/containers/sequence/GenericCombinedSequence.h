#pragma once
// A union view: the elements of its parts (filtered views), one part after
// the other in the order of its part list. Removal and clearing reach every
// part; a union never takes additions. It holds one count on each part.
#include <cstddef>
#include <vector>

#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "kernel/containers/sequence/GenericFilteredSequence.h"

namespace Q5X::combined_sequence_internal {

class GenericCombinedSequence : public SequenceProxy {
public:
    using Part = filtered_sequence_internal::GenericFilteredSequence;

    GenericCombinedSequence() = default;

    void reserveParts(std::size_t n) { fParts.reserve(n); }
    // The list takes its own count on the part.
    void appendPart(Part* part)
    {
        if (!part)
            raiseAt("q5x/kernel/containers/sequence/GenericCombinedSequence", 22, kNullSequenceMessage);
        fParts.emplace_back(part);
    }
    std::vector<Generic::SmartPtr<Part>> const& parts() const { return fParts; }

    // generic_removeAll answers the sum of what each part removed; parts that
    // do not hold the element answer 0.
    Q5X_SEQUENCE_INTF_OVERRIDES

private:
    std::vector<Generic::SmartPtr<Part>> fParts;
};

} // namespace Q5X::combined_sequence_internal
