#pragma once
// A single-valued property seen as a sequence of at most one element: the
// property's current value, when it holds one, whatever its lower bound.
// Removing or clearing the value removes it from the property (one-sided);
// adding to an empty proxy sets it.
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ObjectIntf.h"
#include "Q5X/views/ComputedSequence.h"

namespace Q5X {

class GenericPropertyToSequenceProxy final : public ComputedSequence {
public:
    GenericPropertyToSequenceProxy(ImmutableClassObject owner, IntrospectiveMethods const* table, unsigned id,
                                   int lowerBound);

    Generic::Ref generic_at(Deviant d, int index) const override;
    int generic_size(Deviant d) const override;
    bool generic_contains(Deviant d, Generic::Ref const& r) const override;
    void generic_clear(Deviant d) override;
    // Adding the value the property holds does nothing; another one raises.
    void generic_add(Deviant d, Generic::Ref const& r) override;
    int generic_removeAll(Deviant d, Generic::Ref const& r) override;

    ImmutableClassObject const& owner() const { return fOwner; }
    IntrospectiveMethods const* table() const { return fTable; }
    unsigned propertyId() const { return fId; }
    int lowerBound() const { return fLowerBound; }

private:
    // Asked anew on every call; the optional test of the table is never used,
    // since it answers a constant for lower bound 1.
    Object value(Deviant d) const;
    NSInterface::ClassObjectIntf* target() const { return fOwner.get(); }

    ImmutableClassObject fOwner;
    IntrospectiveMethods const* fTable;
    unsigned fId;
    int fLowerBound;
};

} // namespace Q5X
