#pragma once
// A view over one end of an association: it forwards to the inner sequence
// and keeps each element's opposite end. The inner sequence changes first;
// an add whose opposite end refuses the element is taken back; an opposite
// end is cleared only for an element that really left, and a single-valued
// end only while it still names the owner.
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/views/ForwardingSequence.h"

namespace Q5X {

class GenericAssociationSequence final : public ForwardingSequence {
public:
    // single: the opposite end holds at most one object.
    GenericAssociationSequence(Object owner, Generic::SmartPtr<Generic::SequenceIntf> inner,
                               IntrospectiveMethods const* oppositeTable, unsigned oppositeId, bool single);

    Q5X_SEQUENCE_INTF_CHANGE_OVERRIDES

    Object const& owner() const { return fOwner; }
    IntrospectiveMethods const* oppositeTable() const { return fOppositeTable; }
    unsigned oppositeId() const { return fOppositeId; }
    bool isSingle() const { return fSingle; }

private:
    void link(Deviant d, Generic::Ref const& r) const;
    // link after an add that found sizeBefore elements; undoes the add when link raises.
    void linkAdded(Deviant d, Generic::Ref const& r, int sizeBefore) const;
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
