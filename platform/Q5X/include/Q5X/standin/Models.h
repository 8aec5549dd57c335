#pragma once
// The stand-in's model list: every model made in the process.
#include <vector>

#include "Q5X/Handles.h"

namespace standin {

// A new model; its root deviant keeps an undo stack when asked.
Q5X::Model createModel(bool rootUndoStack);

// Every model made so far, destroyed ones included.
std::vector<Q5X::NSInterface::ModelIntf*> const& allModels();

} // namespace standin
