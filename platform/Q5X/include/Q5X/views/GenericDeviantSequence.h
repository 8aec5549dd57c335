#pragma once
// A live view of one multi-valued property of an object in a deviant. Every
// operation asks the owner for its state anew (reads through the read
// state, everything else through the write state) and forwards to the
// storage that the owner class's table answers for that state: a copy on
// write replaces the storage, so the view never keeps it.
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/containers/sequence/SequenceProxy.h"

namespace Q5X {

class GenericDeviantSequence final : public SequenceProxy {
public:
    // owner is the object's primary object interface (its start address).
    // The view holds a count on it.
    GenericDeviantSequence(void const* owner, Deviant d, IntrospectiveMethods const* table, unsigned id);
    ~GenericDeviantSequence() override;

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

    NSInterface::ObjectIntf* owner() const { return fOwner; }
    Deviant deviant() const { return fDeviant; }
    IntrospectiveMethods const* table() const { return fTable; }
    unsigned propertyId() const { return fId; }

private:
    SequenceRef readStorage(Deviant d) const;
    SequenceRef writeStorage(Deviant d) const;

    NSInterface::ObjectIntf* fOwner;
    Deviant fDeviant;
    IntrospectiveMethods const* fTable;
    unsigned fId;
};

} // namespace Q5X
