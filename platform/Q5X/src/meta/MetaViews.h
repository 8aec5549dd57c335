#pragma once
// The sequences of meta objects: a list owned by a meta object (duplicates
// ignored, removing an absent element silent), the union of everything a
// meta object holds, and an always-empty view.
#include <algorithm>
#include <string>
#include <vector>

#include "MetaNode.h"
#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/standin/IndexedView.h"
#include "kernel/util/ObjectRefManager.h"

namespace standin::meta {

inline constexpr char const* kViewSource = "q5x/kernel/meta/MetaViews";

inline Q5X::Generic::Ref refOf(Q5X::ReferenceCountingIntf* object, Q5X::Deviant d)
{
    void* value = object ? object->cast(Q5X::ReferenceCountingIntf::classInfo()) : nullptr;
    return Q5X::Generic::Ref(value, d, &Q5X::objectRefManager);
}

template <class E>
E* elementOf(Q5X::Generic::Ref const& r)
{
    auto* counted = r.object();
    return counted ? static_cast<E*>(counted->cast(E::classInfo())) : nullptr;
}

// Drops child from a list of counted pointers; answers whether it was there.
template <class List>
bool eraseElement(List& list, ClassObjectIntf const* child)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (static_cast<ClassObjectIntf const*>(it->get()) == child) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

std::string sequenceTypeName(char const* element, bool immutableSequence, bool immutableElement);

template <class E>
class MetaListView final : public IndexedView {
public:
    using List = std::vector<Q5X::Generic::SmartPtr<E>>;

    // The view keeps its owner, and so the list, alive.
    MetaListView(ClassObjectIntf* owner, List& list, char const* elementName)
        : fOwner(owner), fList(list), fElementName(elementName)
    {
    }

    int generic_size(Q5X::Deviant) const override { return static_cast<int>(fList.size()); }
    Q5X::Generic::Ref generic_at(Q5X::Deviant d, int index) const override
    {
        if (index < 0 || index >= static_cast<int>(fList.size()))
            Q5X::raiseAt(kViewSource, 60, "sequence index out of bounds");
        return refOf(fList[static_cast<std::size_t>(index)].get(), d);
    }
    void generic_add(Q5X::Deviant, Q5X::Generic::Ref const& r) override
    {
        E* element = elementOf<E>(r);
        if (!element)
            Q5X::raiseTextAt(kViewSource, 67, std::string("null object while inserting into Q5X.SequenceOf") + fElementName);
        if (find(element) == fList.end())
            fList.emplace_back(element);
    }
    int generic_removeAll(Q5X::Deviant, Q5X::Generic::Ref const& r) override
    {
        E* element = elementOf<E>(r);
        return element && eraseElement(fList, element) ? 1 : 0;
    }
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override
    {
        return sequenceTypeName(fElementName, immutableSequence, immutableElement);
    }

private:
    typename List::iterator find(E const* element)
    {
        return std::find_if(fList.begin(), fList.end(), [element](auto const& p) { return p.get() == element; });
    }

    Q5X::Generic::SmartPtr<ClassObjectIntf> fOwner;
    List& fList;
    char const* fElementName;
};

// Everything a meta object holds, worked out on every call; removal drops
// the element from whichever list holds it.
class MetaContaineeView final : public IndexedView {
public:
    MetaContaineeView(ClassObjectIntf* owner, MetaNode* node) : fOwner(owner), fNode(node) {}

    int generic_size(Q5X::Deviant d) const override;
    Q5X::Generic::Ref generic_at(Q5X::Deviant d, int index) const override;
    int generic_removeAll(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override;

private:
    Q5X::Generic::SmartPtr<ClassObjectIntf> fOwner;
    MetaNode* fNode;
};

// Applied stereotypes and tool infos of meta objects: there are none.
class MetaEmptyView final : public IndexedView {
public:
    explicit MetaEmptyView(char const* elementName) : fElementName(elementName) {}

    int generic_size(Q5X::Deviant) const override { return 0; }
    Q5X::Generic::Ref generic_at(Q5X::Deviant d, int index) const override;
    int generic_removeAll(Q5X::Deviant, Q5X::Generic::Ref const&) override { return 0; }
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override
    {
        return sequenceTypeName(fElementName, immutableSequence, immutableElement);
    }

private:
    char const* fElementName;
};

} // namespace standin::meta
