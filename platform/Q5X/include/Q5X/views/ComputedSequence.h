#pragma once
// Base of the runtime's views whose elements are worked out on every call
// from size and at. Iteration goes by position; changes that a view does
// not take raise Q5X::Exception.
#include "kernel/containers/sequence/SequenceProxy.h"

namespace Q5X {

class ComputedSequence : public SequenceProxy {
public:
    Generic::Ref generic_front(Deviant d) const override;
    Generic::Ref generic_back(Deviant d) const override;
    Generic::IteratorIntf* generic_begin(Deviant d) const override;
    Generic::IteratorIntf* generic_end(Deviant d) const override;
    bool generic_contains(Deviant d, Generic::Ref const& r) const override;
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override;

    void generic_clear(Deviant d) override;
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
    int generic_removeAll(Deviant d, Generic::Ref const& r) override;

protected:
    // The same element: the same value, or equal by the element's function.
    static bool sameElement(Generic::Ref const& a, Generic::Ref const& b);
};

} // namespace Q5X
