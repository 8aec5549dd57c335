#pragma once
// A live view of one multi-valued property of an object in a deviant. Every
// operation asks the owner for its state anew (reads through the read
// state, everything else through the write state) and forwards to the
// storage that the owner class's table answers for that state: a copy on
// write replaces the storage, so the view never keeps it.
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/containers/sequence/SequenceProxy.h"

namespace Q5X {

class GenericDeviantSequence final : public SequenceProxy {
public:
    // owner is the object's primary object interface (its start address).
    // The view holds a count on it.
    GenericDeviantSequence(void const* owner, Deviant d, IntrospectiveMethods const* table, unsigned id);
    ~GenericDeviantSequence() override;

    Q5X_SEQUENCE_INTF_OVERRIDES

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
