#pragma once
// The part every object with a deviation table writes the same way
// (identities, stereotypes, the tests' objects): its count and its table,
// with the runtime's deviation operations and the runtime levels' read/write
// pairs handed straight to the table.
//
// Base is the class interface the object implements, State its state class.
// Release says where a release without a count reports: a type with
//   static void raise();   raises; called when the count is already 0
// The owner frees the table in its own destructor with releaseStates(),
// while it is still whole: the table leaves the model through the owner's
// runtime interface, which a base's destructor no longer has.
#include <cstdint>

#include "Q5X/Deviant.h"
#include "kernel/deviant/Deviations.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

template <class Base, class State, class Release>
class DeviationOwner : public Base {
public:
    using Table = Deviations<State>;
    using ObjectIntf = NSInterface::ObjectIntf;

    DeviationOwner() : fDeviations(primary(this), &fSnapshotMark) {}
    DeviationOwner(DeviationOwner const&) = delete;
    DeviationOwner& operator=(DeviationOwner const&) = delete;

    void incRef() override { ++fCount; }
    // A release without a count raises and leaves the object as it is.
    void decRef() override
    {
        if (fCount <= 0)
            Release::raise();
        if (--fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    std::uint32_t* internal_registrySlot() override { return &fRegistrySlot; }
    std::uint32_t* internal_snapshotMark() override { return &fSnapshotMark; }

    bool deviant_isValid(Deviant d) const override { return fDeviations.deviant_isValid(d); }
    void deviant_destroyState(ObjectIntf* state) override { fDeviations.deviant_destroyState(state); }
    void deviant_markModelDestroyed() override { fDeviations.deviant_markModelDestroyed(); }
    void deviant_commitTransientState(Deviant d) override { fDeviations.deviant_commitTransientState(d); }
    ObjectIntf* deviant_getCopyOfDeviation(Deviant d) override { return fDeviations.deviant_getCopyOfDeviation(d); }
    ObjectIntf* internal_getDeviation(Deviant d) override { return fDeviations.internal_getDeviation(d); }
    void internal_setDeviation(Deviant d, ObjectIntf* state) override { fDeviations.internal_setDeviation(d, state); }
    ObjectIntf* internal_createDeviation(Deviant d) override { return fDeviations.internal_createDeviation(d); }
    void internal_destroyDeviation(Deviant d) override { fDeviations.internal_destroyDeviation(d); }
    Deviant getRootDeviant() const override { return fDeviations.getRootDeviant(); }

    // The state of d at the runtime's two levels; the class's own levels add
    // their pairs the same way.
    using Base::getReadDeviantI;
    using Base::getWriteDeviantI;
    ObjectIntf const* getReadDeviantI(Deviant d, ObjectIntf const*) const override
    {
        return Table::asDeviantImpl(fDeviations.getReadState(d));
    }
    ObjectIntf* getWriteDeviantI(Deviant d, ObjectIntf const*) const override
    {
        return Table::asDeviantImpl(fDeviations.getWriteState(d));
    }
    NSInterface::ClassObjectIntf const* getReadDeviantI(Deviant d, NSInterface::ClassObjectIntf const*) const override
    {
        return primary(fDeviations.getReadState(d));
    }
    NSInterface::ClassObjectIntf* getWriteDeviantI(Deviant d, NSInterface::ClassObjectIntf const*) const override
    {
        return primary(fDeviations.getWriteState(d));
    }

    Table& table() const { return fDeviations; }

protected:
    // A count held while the object builds or frees its states, so that a
    // handle made and dropped on the way never brings it to 0 (and deletes
    // the object); dropped again without decRef's delete.
    void holdCount() noexcept { ++fCount; }
    void dropHold() noexcept { --fCount; }

    // Leaves the model and frees the states, under a held count.
    void releaseStates()
    {
        holdCount();
        fDeviations.release();
        dropHold();
    }

    // First, so that they fill the padding after the runtime base's byte.
    // Set while an unlink walk runs on the object (the identity's walker).
    std::uint8_t fUnlinkMark = 0;
    std::uint32_t fRegistrySlot = NSInterface::ClassObjectIntf::kNoRegistrySlot;
    // A write through a const handle still copies on write: the runtime's
    // write pairs are const.
    mutable Table fDeviations;

private:
    int fCount = 0;
    // In the padding after the count: the object's position in its root's
    // open transaction record.
    std::uint32_t fSnapshotMark = NSInterface::ClassObjectIntf::kNoSnapshotMark;
};

} // namespace Q5X
