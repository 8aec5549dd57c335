#pragma once
// A deviant: one version and transaction context of a model, passed by value
// (one pointer). The null deviant is the default.
#include <cstdint>
#include <vector>

#include "Q5X/DeviantCore.h"

namespace Q5X {

namespace NSInterface {
class ObjectIntf;
class ClassObjectIntf;
} // namespace NSInterface
struct IntrospectiveMethods;


// Writability checks shared by every deviant.
class DeviantAssertions {
public:
    static bool sAssertionsEnabled;
    // Answers the old setting.
    static bool enableAssertions(bool enabled);
};

class Deviant : public DeviantAssertions {
public:
    Deviant() = default;
    explicit Deviant(DeviantImpl* impl) : fImpl(impl) {}

    bool operator==(Deviant const& o) const { return fImpl == o.fImpl; }
    bool operator!=(Deviant const& o) const { return fImpl != o.fImpl; }
    bool isNull() const { return fImpl == nullptr; }
    DeviantImpl* impl() const { return fImpl; }

    // 0 exactly for a root deviant; -1 for the null deviant.
    inline int getDeviantId() const;
    // False for the null deviant and for a removed one.
    inline bool isValid() const;
    // Null for the null deviant.
    inline Deviant getRootDeviant() const;
    inline bool hasUndoStack() const;
    inline bool isWithinTransaction() const;
    bool isReadOnly() const;

    // State table of a non-root deviant. A missing entry is FallbackToRoot.
    inline NSInterface::ObjectIntf* getStateOfObject(NSInterface::ClassObjectIntf const* owner) const;
    void setStateOfObject(NSInterface::ClassObjectIntf const* owner, NSInterface::ObjectIntf* state) const;
    // This transaction's undo snapshot, or null.
    inline NSInterface::ObjectIntf* getSavedOldStateOfObject(NSInterface::ClassObjectIntf const* owner) const;
    void saveOldStateOfObject(NSInterface::ClassObjectIntf const* owner, NSInterface::ObjectIntf* state) const;
    // Saves what make(context) answers as owner's snapshot unless this
    // transaction holds one already, in one lookup of the record: make runs
    // only for a first save, and what it raises leaves the record as it was.
    // Outside a transaction nothing is made.
    using SnapshotMaker = NSInterface::ObjectIntf* (*)(void* context);
    void saveOldStateOfObjectOnce(NSInterface::ClassObjectIntf const* owner, SnapshotMaker make, void* context) const;
    void getAllDeviants(std::vector<Deviant>& out) const;

    // Model membership (called on the root deviant).
    void addObjectToModel(NSInterface::ClassObjectIntf* object) const;
    void removeObjectFromModel(NSInterface::ClassObjectIntf* object) const noexcept;
    // A hint that object is about to leave the model's object sequence: the
    // model starts fetching its entry, so that in a large model the miss
    // overlaps a destroy's walk instead of following it. Changes nothing.
    void expectObjectRemoval(NSInterface::ClassObjectIntf const* object) const noexcept;
    void markObjectCreated(NSInterface::ClassObjectIntf* object) const;

    // Reference records; the answers are unused. A null target is harmless.
    bool setOrAddReferred(Deviant const& target, IntrospectiveMethods const* table, unsigned propertyId) const noexcept;
    bool removeReferred(Deviant const& target, IntrospectiveMethods const* table, unsigned propertyId) const noexcept;
    bool isInDifferentModel(Deviant const& target, IntrospectiveMethods const* table, unsigned propertyId) const;

    // Writability: throw Q5X::Exception for a null, removed or read-only deviant.
    bool internal_assertWritable(NSInterface::ObjectIntf const* object) const;
    inline bool assertWritable(NSInterface::ObjectIntf const* object) const;
    // Always throws.
    [[noreturn]] void assertObjectNotPresentInDeviant(NSInterface::ObjectIntf const* object) const;

    // Marker states: distinct, non-null, never dereferenced.
    static NSInterface::ObjectIntf* FallbackToRoot;
    static NSInterface::ObjectIntf* InvalidObject;
    static NSInterface::ObjectIntf* ModelDestroyed;
    // The three are the addresses 1, 2 and 3, where no object lies: so the
    // hot paths tell a marker (and null) from a state by one compare with a
    // constant, with no load of the markers.
    static constexpr std::uintptr_t kFirstMarker = 1;
    static bool isMarker(NSInterface::ObjectIntf const* s)
    {
        return reinterpret_cast<std::uintptr_t>(s) - kFirstMarker < 3;
    }
    // A state proper: neither null nor a marker, so it may be used or freed.
    static bool isRealState(NSInterface::ObjectIntf const* s)
    {
        return reinterpret_cast<std::uintptr_t>(s) >= kFirstMarker + 3;
    }

private:
    DeviantImpl* fImpl = nullptr;
};

// The hot accessors: no lookups beyond the one hash find.

inline int Deviant::getDeviantId() const { return fImpl ? fImpl->id : -1; }
inline bool Deviant::isValid() const { return fImpl && fImpl->valid; }
inline Deviant Deviant::getRootDeviant() const { return Deviant(fImpl ? fImpl->root : nullptr); }
inline bool Deviant::hasUndoStack() const { return fImpl && fImpl->undoStack; }
inline bool Deviant::isWithinTransaction() const { return fImpl && fImpl->record; }

// A writable deviant passes without a call, whatever the switch says; the
// switch is read only for one that would fail.
inline bool Deviant::assertWritable(NSInterface::ObjectIntf const* object) const
{
    if (fImpl && fImpl->valid && !fImpl->readOnly)
        return true;
    return !sAssertionsEnabled || internal_assertWritable(object);
}

inline NSInterface::ObjectIntf* Deviant::getStateOfObject(NSInterface::ClassObjectIntf const* owner) const
{
    if (!fImpl)
        return FallbackToRoot;
    NSInterface::ObjectIntf* const* held = fImpl->states.find(owner);
    return held ? *held : FallbackToRoot;
}

inline NSInterface::ObjectIntf* Deviant::getSavedOldStateOfObject(NSInterface::ClassObjectIntf const* owner) const
{
    return fImpl && fImpl->record ? fImpl->record->find(owner) : nullptr;
}

} // namespace Q5X
