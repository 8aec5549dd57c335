#pragma once
// The runtime's stereotype instances: class objects with a state per
// deviant, counted, created into a model. Their unlink walker does nothing;
// destroying their containment destroys their state in the deviant.
#include "Q5X/Handles.h"

namespace standin {

// A new stereotype instance of model, created in d (valid in d only until
// other deviants see it through the root).
Q5X::StereotypeObject createStereotypeObject(Q5X::Model const& model, Q5X::Deviant d);

// Test hooks: make one instance's walkers fail.
enum class StereotypeWalker { Unlink, DestroyContainment };
enum class WalkerFailure { None, Exception, RuntimeError };
void setStereotypeWalkerFailure(Q5X::StereotypeObject const& object, StereotypeWalker walker, WalkerFailure failure);

// Identities alive in the process.
int liveStereotypeObjects();

} // namespace standin
