#pragma once
// What every leaf identity carries for the test hooks: the failure each of
// its walkers is to raise, and the count of live identities.
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace Veltrane::metamodel::foundation::detail {

class LeafFaults {
public:
    LeafFaults() { ++sLive; }
    LeafFaults(LeafFaults const&) = delete;
    LeafFaults& operator=(LeafFaults const&) = delete;
    ~LeafFaults() { --sLive; }

    void setFailure(::standin::LeafWalker walker, ::standin::WalkerFailure failure)
    {
        (walker == ::standin::LeafWalker::Unlink ? fUnlink : fDestroyContainment) = failure;
    }
    static int live() { return sLive; }

protected:
    static void noteWalk(::Q5X::NSInterface::ClassObjectIntf const* leaf, ::standin::LeafWalker walker,
                         bool removeFromContainer);
    void failIfAsked(::standin::LeafWalker walker) const;

private:
    static inline int sLive = 0;
    ::standin::WalkerFailure fUnlink = ::standin::WalkerFailure::None;
    ::standin::WalkerFailure fDestroyContainment = ::standin::WalkerFailure::None;
};

} // namespace Veltrane::metamodel::foundation::detail
