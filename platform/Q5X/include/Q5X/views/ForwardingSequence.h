#pragma once
// Base of the views that wrap one inner sequence: every operation goes to
// the inner sequence with the caller's deviant. The view holds a count on it.
#include "kernel/containers/sequence/SequenceProxy.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X {

class ForwardingSequence : public SequenceProxy {
public:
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
    int generic_removeAll(Deviant d, Generic::Ref const& r) override;

    Generic::SequenceIntf* inner() const { return fInner.get(); }

protected:
    // A null inner sequence raises the null-sequence failure.
    explicit ForwardingSequence(Generic::SmartPtr<Generic::SequenceIntf> inner);

    Generic::SmartPtr<Generic::SequenceIntf> fInner;
};

} // namespace Q5X
