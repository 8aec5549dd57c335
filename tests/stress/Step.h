#pragma once
// One operation of a history, as plain data: replayable on a fresh world,
// printable as the line of a fixed test.
#include <cstdint>
#include <random>
#include <string>

namespace stress {

class Oracle;

enum class Op {
    Create, // flag: through the create function with values, where the class has one
    SetAttribute,
    RemoveAttribute,
    SetReference, // target -1 sets the empty handle
    RemoveReference,
    Add,
    InsertAt,
    RemoveAt,
    Remove,
    Destroy,
    Open,
    Commit,
    Abort,
    Undo,
    NewDeviant,    // flag: with an undo stack
    RemoveDeviant,
    DestroyModel,  // then a new model; flag: its root keeps an undo stack
};

struct Step {
    Op op;
    int deviant = -1;
    int object = -1;   // Create: the class
    int property = -1;
    int target = -1;
    int position = 0;  // InsertAt, RemoveAt; SetAttribute, Create: the value
    bool flag = false;
    int second = -1;   // Create: the second target
};

std::string describe(Step const& s);
char const* nameOf(Op op);

// Whether the step can run on the oracle's world as it is: the generator
// offers only such steps, and a replay of a shortened history skips the
// others.
bool applicable(Step const& s, Oracle const& oracle);

Step generate(Oracle const& oracle, std::mt19937_64& rng);

} // namespace stress
