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

// object is the identity itself: its one-sided getters; read() answers its
// read state in d, whose lists tell which of them hold anything (asked
// again for every step, since a step's clear may give d a state of its own).
template <class Object, class Read>
void collectOperationContained(Object* object, Read const& read, Deviant d, std::vector<ClassObject>& children)
{
    attempt([&] {
        collectStoredAndClear(children, read()->getOwnedParameters(d),
                              [&] { return object->getOwnedParametersWithoutAssociation(d); });
    });
    attempt([&] {
        collectStoredAndClear(children, read()->getElementImports(d),
                              [&] { return object->getElementImportsWithoutAssociation(d); });
    });
    attempt([&] {
        collectStoredAndClear(children, read()->getNamespaceImports(d),
                              [&] { return object->getNamespaceImportsWithoutAssociation(d); });
    });
}

} // namespace Q5X
