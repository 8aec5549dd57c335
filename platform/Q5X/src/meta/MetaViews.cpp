/*
 * Implements the containee view by asking its node for a fresh list of children on each call, so
 * no copy can go stale between calls. Removal goes back through the node, which knows its own
 * lists.
 */
#include "MetaViews.h"

namespace standin::meta {

// For the element Package, both flags set give Q5X.ImmutableSequenceOfImmutablePackage and neither
// gives Q5X.SequenceOfPackage.
std::string sequenceTypeName(char const* element, bool immutableSequence, bool immutableElement)
{
    std::string name = "Q5X.";
    name += immutableSequence ? "ImmutableSequenceOf" : "SequenceOf";
    if (immutableElement)
        name += "Immutable";
    name += element;
    return name;
}

int MetaContaineeView::generic_size(Q5X::Deviant) const
{
    std::vector<ClassObjectIntf*> children;
    fNode->collectChildren(children);
    return static_cast<int>(children.size());
}

Q5X::Generic::Ref MetaContaineeView::generic_at(Q5X::Deviant d, int index) const
{
    std::vector<ClassObjectIntf*> children;
    fNode->collectChildren(children);
    // With three children, indexes 0 to 2 pass, while -1 and 3 raise.
    if (index < 0 || index >= static_cast<int>(children.size()))
        Q5X::raiseAt(kViewSource, 20, "sequence index out of bounds");
    return refOf(children[static_cast<std::size_t>(index)], d);
}

int MetaContaineeView::generic_removeAll(Q5X::Deviant, Q5X::Generic::Ref const& r)
{
    ClassObjectIntf* element = elementOf<ClassObjectIntf>(r);
    // Answers 1 or 0 for found or not found, not a count of erased entries; an empty reference
    // gives 0.
    return element && fNode->forgetChild(element) ? 1 : 0;
}

std::string MetaContaineeView::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return sequenceTypeName("ClassObject", immutableSequence, immutableElement);
}

Q5X::Generic::Ref MetaEmptyView::generic_at(Q5X::Deviant, int) const
{
    Q5X::raiseAt(kViewSource, 40, "sequence index out of bounds");
}

} // namespace standin::meta
