#pragma once
// The reflective part of the demonstration.

#include <optional>
#include <string>

#include "Q5X/Deviant.h"
#include "Q5X/Handles.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace demo {

// The text of a value of a type the demonstration knows (reals, integers,
// booleans, texts, sample-time modes); none for any other type.
std::optional<std::string> valueText(Q5X::Object const& value, std::string const& type);

// Prints one object through its class's reflective table and those of its
// superclasses, each level with the properties it declares.
void printObject(char const* name, Q5X::NSInterface::ClassObjectIntf* object, Q5X::IntrospectiveMethods const& table,
                 Q5X::Deviant d);

// Sample times printed by a generic printer that knows no class: it walks
// each object's metaclass description and reads every property by its id.
// Then a mode changed reflectively in a child deviant and undone, and a
// failure for an id the class does not have.
void showReflectiveAccess();

} // namespace demo
