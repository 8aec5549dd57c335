#pragma once
// One operation of a history, as plain data: replayable on a fresh world,
// printable as the line of a fixed test.
#include <cstdint>
#include <random>
#include <string>

namespace stress {

class Oracle;

enum class Op {
    Create, // flag: through the create function with values, where the class has one; via: typed or by name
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
    ReadOnly,      // flag: a child deviant refuses writes from now on, or takes them again
};

// How a Create step makes its object: the typed function, or the model's
// factory from the class's short or dotted name, with a fresh id (also
// through the overload that takes a value text) or with one it is given.
enum class Via { Typed, Name, NameAndText, NameAndId, DottedName, DottedNameAndText, DottedNameAndId };

struct Step {
    Op op;
    int deviant = -1;
    int object = -1;   // Create: the class
    int property = -1;
    int target = -1;   // a list of numbers: the value's index
    int position = 0;  // InsertAt, RemoveAt; SetAttribute, Create: the value
    bool flag = false;
    int second = -1;   // Create: the second target
    Via via = Via::Typed;
};

std::string describe(Step const& s);
char const* nameOf(Op op);

// Whether the step can run on the oracle's world as it is: the generator
// offers only such steps, and a replay of a shortened history skips the
// others.
bool applicable(Step const& s, Oracle const& oracle);

Step generate(Oracle const& oracle, std::mt19937_64& rng);

} // namespace stress
