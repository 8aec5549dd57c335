#pragma once
// Test hooks of the foundation's leaf objects (comments, imports,
// dependencies, parameters, types, value specifications, domains).
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/standin/StereotypeObjects.h"

namespace standin {

enum class LeafWalker { Unlink, DestroyContainment };

// Makes one leaf's walker fail with the given kind of exception, once it
// found the leaf valid. Anything that is no foundation leaf raises.
void setLeafWalkerFailure(Q5X::ClassObject const& leaf, LeafWalker walker, WalkerFailure failure);

// Leaf identities alive in the process.
int liveFoundationLeaves();

// Every walker call a leaf found itself valid in, in order, while the call
// log is switched on (standin::callLogEnabled()).
struct LeafWalk {
    Q5X::NSInterface::ClassObjectIntf const* leaf;
    LeafWalker walker;
    bool removeFromContainer; // DestroyContainment only
};
std::vector<LeafWalk>& leafWalkLog();

} // namespace standin
