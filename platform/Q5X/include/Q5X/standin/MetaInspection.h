#pragma once
// Test-facing views of meta objects: tags, reflective tables, tombstones.
#include <set>
#include <string>
#include <vector>

#include "Q5X/Handles.h"

namespace Q5X {
struct IntrospectiveMethods;
}

namespace standin {

// The tags an element carries.
std::set<std::string> tagsOf(Q5X::NSInterface::NamedElementIntf const* element);
std::set<std::string> tagsOf(Q5X::ImmutableNamedElement const& element);

struct TagApplication {
    std::string tag;
    Q5X::NSInterface::NamedElementIntf const* element;
};
// Every application since start, repeated ones included, in order.
std::vector<TagApplication> const& tagLog();

// The table the class was last updated with, or null.
Q5X::IntrospectiveMethods const* reflectiveTableOf(Q5X::NSInterface::ClassIntf const* metaclass);

// The documentation text a metaclass was created with, or null.
char const* documentationOf(Q5X::NSInterface::ClassIntf const* metaclass);

// Whether a meta object has been destroyed (it stays allocated).
bool isDestroyedMetaObject(Q5X::NSInterface::ClassObjectIntf const* object);

} // namespace standin
