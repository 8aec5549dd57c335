#pragma once
// A union view: the elements of its parts (filtered views), one part after
// the other in the order of its part list. Removal and clearing reach every
// part; a union never takes additions. It holds one count on each part.
#include <cstddef>
#include <vector>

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

    Generic::Ref generic_at(Deviant d, int index) const override;
    Generic::Ref generic_front(Deviant d) const override;
    Generic::Ref generic_back(Deviant d) const override;
    Generic::IteratorIntf* generic_begin(Deviant d) const override;
    Generic::IteratorIntf* generic_end(Deviant d) const override;
    void generic_clear(Deviant d) override;
    int generic_size(Deviant d) const override;
    bool generic_empty(Deviant d) const override;
    void generic_insertAt(Deviant d, int index, Generic::Ref const& r) override;
    Generic::IteratorIntf* generic_insert(Deviant d, Generic::IteratorIntf const* it, Generic::Ref const& r) override;
    Generic::IteratorIntf* generic_erase(Deviant d, Generic::IteratorIntf const* it) override;
    Generic::IteratorIntf* generic_eraseRange(Deviant d, Generic::IteratorIntf const* first,
                                              Generic::IteratorIntf const* last) override;
    void generic_removeAt(Deviant d, int index) override;
    void generic_popBack(Deviant d) override;
    void generic_popFront(Deviant d) override;
    void generic_add(Deviant d, Generic::Ref const& r) override;
    void generic_addFront(Deviant d, Generic::Ref const& r) override;
    void generic_replaceAt(Deviant d, int index, Generic::Ref const& r) override;
    bool generic_contains(Deviant d, Generic::Ref const& r) const override;
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override;
    // The sum of what each part removed; parts that do not hold it answer 0.
    int generic_removeAll(Deviant d, Generic::Ref const& r) override;

private:
    std::vector<Generic::SmartPtr<Part>> fParts;
};

} // namespace Q5X::combined_sequence_internal
