#pragma once
// The interface bodies of the ends of a bidirectional association that is
// no containment.
//
// SingleEnd: the six operations of a single-valued end (has, get, set,
// setOnly, remove, removeOnly) whose partner end is a list, reached through
// the partner's WithoutAssociation getter (PartnerList) called with the
// deviant of the operation. Each operation changes this end first (the old
// partner's list, the record, the write), then the new partner's list. Has,
// Get, Remove, RemoveOnly and SetOnly are the level's own virtual members,
// so a class that points a slot elsewhere keeps its own behaviour; the
// state's Get and Set store and answer the field.
//
// ListEnd: the two getters of a multi-valued end, a new view at each call;
// the association view keeps the partner end in step.
//
// Two handles name the same object when their pointers are equal; their
// deviants are never compared.
#include "Q5X/Deviant.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/bodies/SingleReference.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace Q5X {

inline constexpr char const* kCrossModelMessage = "Cross-model bi-directional associations are currently disallowed!";

// Where an end's cross-model check reports: the source of the class's bodies,
// and the line of setOnly's check where a class reports it apart (0: line).
struct EndSite {
    char const* source;
    int line;
    int setOnlyLine = 0;
};

// The check of an end that keeps an opposite: a valid partner must lie in
// the model of d.
template <IntrospectiveMethods const* kTable, unsigned kId, class Handle>
void checkSameModelAt(Deviant d, Handle const& partner, char const* source, int line)
{
    if (partner.isValid() && d.isInDifferentModel(partner.getDeviant(), kTable, kId))
        raiseAt(source, line, kCrossModelMessage);
}
template <IntrospectiveMethods const* kTable, unsigned kId, EndSite const& kSite, class Handle>
void checkSameModel(Deviant d, Handle const& partner)
{
    checkSameModelAt<kTable, kId>(d, partner, kSite.source, kSite.line);
}
template <IntrospectiveMethods const* kTable, unsigned kId, EndSite const& kSite, class Handle>
void checkSameModelInSetOnly(Deviant d, Handle const& partner)
{
    checkSameModelAt<kTable, kId>(d, partner, kSite.source, kSite.setOnlyLine ? kSite.setOnlyLine : kSite.line);
}

template <auto Has, auto Get, auto Set, auto Remove, auto RemoveOnly, auto SetOnly, auto PartnerList,
          IntrospectiveMethods const* kTable, unsigned kId, EndSite const& kSite, class Direct = void>
struct SingleEnd : SingleReference<Has, Get, Set, Remove, kTable, kId, Direct> {
    using Base = SingleReference<Has, Get, Set, Remove, kTable, kId, Direct>;

    // An invalid partner removes; the same partner again changes nothing.
    template <class I, class Handle>
    static void set(I* self, Deviant d, Handle const& partner)
    {
        checkSameModel<kTable, kId, kSite>(d, partner);
        if (Base::settledBySet(self, d, partner))
            return;
        (self->*SetOnly)(d, partner);
        (partner.get()->*PartnerList)(d).append(self->This(d));
    }

    // Leaves the old partner's list but joins no new one. No validity test
    // beyond the check: an empty partner clears this end, recorded with its
    // (empty) deviant.
    template <class I, class Handle>
    static void setOnly(I* self, Deviant d, Handle const& partner)
    {
        checkSameModel<kTable, kId, kSite>(d, partner);
        auto const old = (self->getReadDeviant(d)->*Get)(d);
        if (old.get() == partner.get())
            return;
        if (old.isValid())
            (old.get()->*PartnerList)(d).remove(self->This(d));
        d.setOrAddReferred(partner.getDeviant(), kTable, kId);
        (self->getWriteDeviant(d)->*Set)(d, partner);
    }

    template <class I>
    static void remove(I* self, Deviant d)
    {
        auto const old = (self->*Get)(d);
        (self->*RemoveOnly)(d);
        if (old.isValid())
            (old.get()->*PartnerList)(d).remove(self->This(d));
    }
};

// A multi-valued end: property kId of the class of kTable, whose partner end
// is property kPartnerId of kPartnerTable.
template <class X, IntrospectiveMethods const* kTable, unsigned kId, IntrospectiveMethods const* kPartnerTable,
          unsigned kPartnerId>
struct ListEnd {
    // Changes through it change this end only.
    template <class I>
    static Sequence<X> withoutAssociation(I const* self, Deviant d)
    {
        return makeDeviantSequence<X>(self, d, kTable, kId);
    }

    // Whether the partner end is single-valued is read at every call.
    template <class I>
    static Sequence<X> get(I* self, Deviant d)
    {
        Sequence<X> const inner = makeDeviantSequence<X>(self, d, kTable, kId);
        return makeAssociationSequence<X>(inner, kPartnerId, convertHandle<Object>(self->This(d)), kPartnerTable);
    }
};

} // namespace Q5X
