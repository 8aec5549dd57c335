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

// read() and write() answer the walking object's read and write states in
// d, asked again for every step, since a step's clear may give d a state of
// its own.
template <class Read, class Write>
void collectOperationContained(Read const& read, Write const& write, Deviant d, std::vector<ClassObject>& children)
{
    attempt([&] {
        collectStoredAndClear(children, read()->getOwnedParameters(d), [&] { return write()->getOwnedParameters(d); });
    });
    attempt([&] {
        collectStoredAndClear(children, read()->getElementImports(d), [&] { return write()->getElementImports(d); });
    });
    attempt([&] {
        collectStoredAndClear(children, read()->getNamespaceImports(d),
                              [&] { return write()->getNamespaceImports(d); });
    });
}

} // namespace Q5X
