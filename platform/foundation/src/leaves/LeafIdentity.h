#pragma once
// The identity of a leaf object, on the shared identity frame. Leaves keep
// no links of their own, so their unlink walker drops nothing; both walkers
// carry the test hooks that make them fail once the leaf is found valid.
// The foundation publishes no metaclasses.
#include "LeafFaults.h"
#include "Q5X/Values.h"
#include "kernel/identity/IdentityObject.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr ::Q5X::IdentitySite kLeafIdentitySite{"Veltrane/metamodel/foundation/NSImplementation/LeafImpl", 70};

template <class Self, class State>
class LeafIdentity : public ::Q5X::IdentityObject<Self, State>, public LeafFaults {
    using Frame = ::Q5X::IdentityObject<Self, State>;

public:
    using Deviant = ::Q5X::Deviant;
    static constexpr ::Q5X::IdentitySite const& kIdentitySite = kLeafIdentitySite;

    static ::Q5X::ImmutableClass metaClass() { return {}; }

    void internal_unlinkReferences(Deviant d) override
    {
        if (!this->deviant_isValid(d))
            return;
        noteWalk(this, ::standin::LeafWalker::Unlink, false);
        failIfAsked(::standin::LeafWalker::Unlink);
    }

    void internal_destroyContainment(Deviant d, bool removeFromContainer) override
    {
        if (this->deviant_isValid(d)) {
            noteWalk(this, ::standin::LeafWalker::DestroyContainment, removeFromContainer);
            failIfAsked(::standin::LeafWalker::DestroyContainment);
        }
        Frame::internal_destroyContainment(d, removeFromContainer);
    }

    using Frame::getReadDeviantI;
    using Frame::getWriteDeviantI;
    Q5X_STATE_PAIR(NSInterface::ElementIntf)
};

} // namespace Veltrane::metamodel::foundation::detail
