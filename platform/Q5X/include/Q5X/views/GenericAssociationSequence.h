#pragma once
// A view over one end of an association: it forwards to the inner sequence
// and keeps each element's opposite end. The inner sequence changes first;
// an opposite end is cleared only for an element that really left, and a
// single-valued end only while it still names the owner.
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/views/ForwardingSequence.h"

namespace Q5X {

class GenericAssociationSequence final : public ForwardingSequence {
public:
    // single: the opposite end holds at most one object.
    GenericAssociationSequence(Object owner, Generic::SmartPtr<Generic::SequenceIntf> inner,
                               IntrospectiveMethods const* oppositeTable, unsigned oppositeId, bool single);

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

    Object const& owner() const { return fOwner; }
    IntrospectiveMethods const* oppositeTable() const { return fOppositeTable; }
    unsigned oppositeId() const { return fOppositeId; }
    bool isSingle() const { return fSingle; }

private:
    void link(Deviant d, Generic::Ref const& r) const;
    void unlink(Deviant d, Generic::Ref const& r) const;
    // Clears the opposite end of r unless the inner sequence still holds it.
    void unlinkIfGone(Deviant d, Generic::Ref const& r) const;
    Generic::Ref ownerRef() const;

    Object fOwner;
    IntrospectiveMethods const* fOppositeTable;
    unsigned fOppositeId;
    bool fSingle;
};

} // namespace Q5X
