#pragma once
// Test hooks and records of the stand-in's deviants.
#include <string>
#include <vector>

#include "Q5X/Deviant.h"

namespace standin {

// getAllDeviants answers the model's deviants in reverse creation order
// while set (the root is then last).
bool& reverseDeviantOrder();

// A read-only deviant refuses writes through internal_assertWritable.
void setReadOnly(Q5X::Deviant d, bool readOnly);

struct ReferenceRecord {
    std::string op; // "set" or "remove"
    Q5X::Deviant deviant;
    Q5X::Deviant target;
    Q5X::IntrospectiveMethods const* table;
    unsigned propertyId;
};
// Every setOrAddReferred / removeReferred call, in order, while the call log
// is switched on (standin::callLogEnabled()); records are kept only then.
std::vector<ReferenceRecord>& referenceLog();
// How many records of (deviant, target, table, id) are held now.
int referenceCount(Q5X::Deviant d, Q5X::Deviant target, Q5X::IntrospectiveMethods const* table, unsigned id);

} // namespace standin
