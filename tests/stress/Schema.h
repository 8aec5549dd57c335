#pragma once
// What the history test knows of the package's classes: for each class its
// properties as the reflective tables dispatch them (table, id), what kind
// of end each one is and, for the two ends of an association, where the
// other end is. Adding a class to the histories is one entry in Schema.cpp.
#include <string>
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/IntrospectiveMethods.h"

namespace stress {

enum class Kind {
    Attribute,   // a value; remove changes nothing
    OneWay,      // single-valued reference without partner end
    SingleEnd,   // single-valued end of a bidirectional association
    MultiEnd,    // multi-valued end of a bidirectional association
    List,        // multi-valued reference without partner end
    Containment, // multi-valued; the element's container is the other end
    SingleContainment, // single-valued; the child's container is the other end
    Container,   // the runtime's container reference, kept by containments
    Numbers,     // multi-valued list of integers; keeps duplicates
};

enum class ValueType { Real, Integer, Boolean, String, Mode };

struct Property {
    char const* name;
    Q5X::IntrospectiveMethods const* table;
    unsigned id;
    Kind kind;
    ValueType type = ValueType::Real; // attributes only
    double initial = 0;               // attributes: a new object's value
    int target = -1;                  // class index of the referenced objects
    char const* opposite = nullptr;   // bidirectional ends: the other end's name
    bool optional = false;            // single references: has asks the value
    bool alsoListed = false;          // single containment: the child is in a list of the container too
    // Filled from opposite when the schema is built.
    int oppositeClass = -1;
    int oppositeProperty = -1;
    bool multi() const
    {
        return kind == Kind::MultiEnd || kind == Kind::Containment || kind == Kind::List || kind == Kind::Numbers;
    }
    bool reference() const { return kind != Kind::Attribute; }
};

// A create function that takes values: the properties it sets, in the
// order of its parameters; references take the step's targets in turn,
// attributes the step's value.
struct ValuedCreate {
    std::vector<char const*> sets;
    Q5X::ClassObject (*create)(Q5X::Model const& model, Q5X::ClassObject const& first,
                               Q5X::ClassObject const& second, int value);
    std::vector<int> properties = {}; // filled from sets when the schema is built
};

struct ClassEntry {
    char const* name;
    Q5X::ClassObject (*create)(Q5X::Model const& model);
    std::vector<Property> properties;
    std::vector<int> kinds; // class indices this class is an instance of, itself first
    ValuedCreate valued = {};
    bool byName = true; // the factory makes it from its name
};

std::vector<ClassEntry> const& schema();

inline bool isA(int cls, int target)
{
    for (int k : schema()[static_cast<std::size_t>(cls)].kinds)
        if (k == target)
            return true;
    return false;
}

// The attribute values the histories draw from; several per type, so that
// a set of the stored value happens too.
int valueCount(ValueType t);
// A value as the oracle keeps it, and as the reflective setter takes it.
double oracleValue(ValueType t, int index);
std::string oracleText(ValueType t, int index);
Q5X::Object liveValue(ValueType t, int index);

} // namespace stress
