#pragma once
// Steps that the destroy walkers of every identity class share. A step that
// walks a sequence copies its elements out first, so the sequence may change
// while the step works on the copy.
#include <type_traits>
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/containers/sequence/SequenceRef.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace Q5X {

// An empty sequence is not iterated: that would make two iterators.
template <class X>
std::vector<X> elementsOf(ImmutableSequence<X> const& sequence)
{
    std::vector<X> elements;
    if (sequence.empty())
        return elements;
    for (X const& element : sequence)
        elements.push_back(element);
    return elements;
}

// A contained object that another valid container holds in d was adopted
// there (setters adopt a child without taking it from its old owner): this
// container's walkers only let go of it, they neither unlink nor destroy it.
// self is the walking object as a class object.
template <class X>
bool heldElsewhere(X const& child, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    if (!child.get() || !child->deviant_isValid(d))
        return false;
    ClassObject const container = child->getContainerQ5X(d);
    return container.get() && container.get() != self && container.isValid();
}

// Every contained object unlinks its own references in d (no validity test:
// their walkers make it), unless another container holds it.
template <class X>
void unlinkEach(ImmutableSequence<X> const& sequence, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    for (X const& element : elementsOf(sequence)) {
        if (!heldElsewhere(element, d, self))
            element->internal_unlinkReferences(d);
    }
}

// A single-valued containment's object unlinks its references when it is
// valid in d and no other container holds it.
template <class X>
void unlinkContained(X const& child, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    if (child.isValid() && !heldElsewhere(child, d, self))
        child->internal_unlinkReferences(d);
}

// Moves a containment's elements into the list of children to destroy, then
// empties it in its deviant without touching an opposite end.
template <class X>
void collectAndClear(std::vector<ClassObject>& children, ImmutableSequence<X> const& sequence)
{
    if (sequence.empty())
        return;
    for (X const& element : sequence) {
        if constexpr (std::is_constructible_v<ClassObject, X const&>)
            children.emplace_back(element);
        else
            children.push_back(convertHandle<ClassObject>(element));
    }
    sequence.clear();
}

// collectAndClear on a containment's own list in the write state, which
// written() answers, asked for only when stored, the same list in the read
// state, holds elements: most containments a destroy meets are empty, and a
// write state may be a copy made on first need. The state's lists are what
// the one-sided views read and write, without a view made on the heap.
template <class X, class Written>
void collectStoredAndClear(std::vector<ClassObject>& children, ImmutableSequence<X> const& stored,
                           Written const& written)
{
    if (!stored.empty())
        collectAndClear(children, written());
}

// A plain list keeps its targets; only the records of its elements go.
template <class X>
void dropRecords(ImmutableSequence<X> const& list, Deviant d, IntrospectiveMethods const* table, unsigned id)
{
    if (list.empty())
        return;
    for (X const& element : list)
        d.removeReferred(element.getDeviant(), table, id);
}

// Drops the records of every element the list holds now, then empties it.
template <class X>
void dropRecordsAndClear(Sequence<X> const& list, Deviant d, IntrospectiveMethods const* table, unsigned id)
{
    dropRecords(list, d, table, id);
    if (!list.empty())
        list.clear();
}

// A one-way reference keeps its target; only its record goes, also when
// nothing is set.
template <class X>
void dropRecord(X const& target, Deviant d, IntrospectiveMethods const* table, unsigned id)
{
    d.removeReferred(target.getDeviant(), table, id);
}

// The partner-clearing step of a list whose partner end is single-valued:
// every valid partner whose end names self clears it through its SetOnly,
// which takes the partner out of this list by value; then the records of
// the entries still listed go and the list is emptied. The copy is walked
// from the back, since an erase moves every later entry of the list's
// random-access index: from the front the step would be quadratic. A
// partner that raises ends the step, the partners before it not reached.
template <auto Has, auto Get, auto SetOnly, class X, class Self>
void clearPartnerEnds(Sequence<X> const& list, Deviant d, Self const* self, IntrospectiveMethods const* table,
                      unsigned id)
{
    std::vector<X> const partners = elementsOf(list);
    for (auto it = partners.rbegin(); it != partners.rend(); ++it) {
        if (!it->isValid())
            continue;
        auto* partner = it->get();
        if (!(partner->*Has)(d))
            continue;
        auto const end = (partner->*Get)(d);
        if (end.get() == self)
            (partner->*SetOnly)(d, decltype(end)());
    }
    dropRecordsAndClear(list, d, table, id);
}

// The step of a list whose partner end is a list too: this object leaves
// the list of each valid partner (PartnerList, without association); then
// the records go and the list is emptied.
template <auto PartnerList, class X, class Handle>
void leaveEachPartnersList(Sequence<X> const& list, Deviant d, Handle const& self, IntrospectiveMethods const* table,
                           unsigned id)
{
    for (X const& partner : elementsOf(list)) {
        if (partner.isValid())
            (partner.get()->*PartnerList)(d).remove(self);
    }
    dropRecordsAndClear(list, d, table, id);
}

// The step of a single-valued end: when the state's partner is valid, this
// object leaves its list, the record goes and the state's end is cleared.
// A partner that raises leaves the record and the end as they were.
template <auto Get, auto Set, auto PartnerList, class State, class Handle>
void leavePartnersList(State* state, Deviant d, Handle const& self, IntrospectiveMethods const* table, unsigned id)
{
    auto const partner = (state->*Get)(d);
    if (!partner.isValid())
        return;
    (partner.get()->*PartnerList)(d).remove(self);
    d.removeReferred(partner.getDeviant(), table, id);
    (state->*Set)(d, decltype(partner)());
}

} // namespace Q5X
