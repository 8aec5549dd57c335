#pragma once
// The walker steps of the foundation Operation's and Namespace's
// containments (owned parameters, element imports, namespace imports), which
// operations, runnables and function ports take after their own.
#include <vector>

#include "Q5X/Values.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/identity/WalkerSteps.h"

namespace Q5X {

// w is the write state, self the walking object as a class object.
template <class State>
void unlinkOperationContained(State* w, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    attempt([&] { unlinkEach(w->getOwnedParameters(d), d, self); });
    attempt([&] { unlinkEach(w->getElementImports(d), d, self); });
    attempt([&] { unlinkEach(w->getNamespaceImports(d), d, self); });
}

// object is the identity itself: its one-sided getters.
template <class Object>
void collectOperationContained(Object* object, Deviant d, std::vector<ClassObject>& children)
{
    attempt([&] { collectAndClear(children, object->getOwnedParametersWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, object->getElementImportsWithoutAssociation(d)); });
    attempt([&] { collectAndClear(children, object->getNamespaceImportsWithoutAssociation(d)); });
}

} // namespace Q5X
