#pragma once
// Tags on meta elements. Applying a tag an element carries already changes
// nothing.
#include "Q5X/Handles.h"

namespace Q5X {

// A null element is ignored.
void applyTagToMetaElement(char const* tag, ImmutableNamedElement const& element);
// Tags the element of the given qualified name, searched in the namespace
// and everything it holds. A null namespace, or a name not found, does
// nothing.
void staticApplyTag(char const* tag, char const* qualifiedName, NSInterface::NamespaceIntf* ns);

} // namespace Q5X
