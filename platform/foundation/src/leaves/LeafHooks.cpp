/*
 * Lets tests make a leaf's walkers fail, record the walks and count live leaves. A failure set on
 * one leaf stays in its LeafFaults base until the walker next runs on a valid deviant, where
 * LeafIdentity logs the walk and then raises, so a failed walk is logged too.
 */
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

#include <stdexcept>

#include "LeafFaults.h"
#include "Q5X/Asserter.h"
#include "Q5X/standin/CallLog.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Veltrane::metamodel::foundation::detail {

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSImplementation/LeafHooks";
}

void LeafFaults::noteWalk(::Q5X::NSInterface::ClassObjectIntf const* leaf, ::standin::LeafWalker walker,
                          bool removeFromContainer)
{
    if (::standin::callLogEnabled())
        ::standin::leafWalkLog().push_back({leaf, walker, removeFromContainer});
}

// Does not reset the setting: the walker fails on each run until None is set.
void LeafFaults::failIfAsked(::standin::LeafWalker walker) const
{
    ::standin::WalkerFailure const failure = walker == ::standin::LeafWalker::Unlink ? fUnlink : fDestroyContainment;
    if (failure == ::standin::WalkerFailure::Exception)
        ::Q5X::raiseAt(kSource, 20, "leaf walker failed (test hook)");
    // Not a runtime exception, so a handler for ::Q5X::Exception lets it pass.
    if (failure == ::standin::WalkerFailure::RuntimeError)
        throw std::runtime_error("leaf walker failed (test hook)");
}

} // namespace Veltrane::metamodel::foundation::detail

namespace standin {

void setLeafWalkerFailure(Q5X::ClassObject const& leaf, LeafWalker walker, WalkerFailure failure)
{
    // A cast across to a sibling base; a null handle also yields null and raises below.
    auto* faults = dynamic_cast<Veltrane::metamodel::foundation::detail::LeafFaults*>(leaf.get());
    if (!faults)
        Q5X::raiseAt("Veltrane/metamodel/foundation/NSImplementation/LeafHooks", 36, "not a foundation leaf");
    faults->setFailure(walker, failure);
}

int liveFoundationLeaves() { return Veltrane::metamodel::foundation::detail::LeafFaults::live(); }

// Callers get the log itself and can clear it.
std::vector<LeafWalk>& leafWalkLog()
{
    static std::vector<LeafWalk> walks;
    return walks;
}

} // namespace standin
