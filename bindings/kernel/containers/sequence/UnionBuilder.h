#pragma once
// Builds a derived union: one filtered view per part, converting its
// elements to the union's element type Y, joined in part order in a new
// combined view. A union of one part is its filtered view alone. Every call
// builds new views; the answered handle holds the only count on them.
#include <tuple>

#include "kernel/containers/sequence/GenericCombinedSequence.h"
#include "kernel/containers/sequence/SequenceList.h"
#include "kernel/containers/sequence/UnionFilterTables.h"

namespace Q5X {

// A new filtered view of part's elements as Y elements; a null part raises
// the null-sequence failure.
template <class X, class Y>
Generic::SmartPtr<filtered_sequence_internal::GenericFilteredSequence> makeFilteredView(
    ImmutableSequence<X> const& part)
{
    using filtered_sequence_internal::GenericFilter;
    using filtered_sequence_internal::GenericFilteredSequence;
    GenericFilter const filter{&filtered_sequence_internal::filterTable<X, Y>, nullptr};
    return Generic::SmartPtr<GenericFilteredSequence>(new GenericFilteredSequence(part, filter));
}

// Appends the filtered view of part, as Y elements, to combined, which keeps
// the only count on it.
template <class X, class Y>
void makeFilteredSequence(combined_sequence_internal::GenericCombinedSequence& combined,
                          ImmutableSequence<X> const& part)
{
    combined.appendPart(makeFilteredView<X, Y>(part).get());
}

// The union of parts, in this order, as a sequence of Y in d. If a part
// fails (a null part raises), everything built so far is released.
template <class Y, class... Xs>
Sequence<Y> buildUnion(Deviant d, ImmutableSequence<Xs> const&... parts)
{
    static_assert(sizeof...(Xs) > 0, "a union has at least one part");
    if constexpr (sizeof...(Xs) == 1) {
        return Sequence<Y>(makeFilteredView<Xs..., Y>(parts...).get(), d);
    } else {
        auto* combined = new combined_sequence_internal::GenericCombinedSequence();
        Sequence<Y> result(combined, d); // from here a failing part frees the view
        combined->reserveParts(sizeof...(Xs));
        (makeFilteredSequence<Xs, Y>(*combined, parts), ...);
        return result;
    }
}

template <class Y, class... Xs>
Sequence<Y> buildUnion(Deviant d, SequenceList<Xs...> const& parts)
{
    return std::apply([d](auto const&... part) { return buildUnion<Y>(d, part...); }, parts.parts());
}

} // namespace Q5X
