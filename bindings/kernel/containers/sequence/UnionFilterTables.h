#pragma once
// The converter tables of the union views: one static table per pair of a
// part's element type X and the union's element type Y. Forward, an element
// of the part becomes the union's element; backward (removal through the
// union), the union's element becomes the part's, or a null element when its
// object is not an X, which the filtered view keeps away from the part.
#include <type_traits>

#include "kernel/containers/sequence/GenericFilter.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace Q5X::filtered_sequence_internal {

// Through the element's cast to X, then X's cast to Y (none when Y is X).
template <class X, class Y>
Generic::Ref convertToUnion(void*, Generic::Ref const& element)
{
    X const part = convertElement<X>(element);
    if constexpr (std::is_same_v<X, Y>)
        return toGenericRef(part);
    else
        return toGenericRef(convertHandle<Y>(part));
}

template <class X, class Y>
Generic::Ref convertFromUnion(void*, Generic::Ref const& element)
{
    Y const whole = convertElement<Y>(element);
    if constexpr (std::is_same_v<X, Y>)
        return toGenericRef(whole);
    else
        return toGenericRef(convertHandle<X>(whole));
}

// The converters read no functor, so the union builders hand none over and
// there is nothing to free.
inline void deleteNoFunctor(void*) {}

template <class X, class Y>
inline constexpr GenericFilterTable filterTable{&deleteNoFunctor, &convertToUnion<X, Y>, &convertFromUnion<X, Y>, 1};

} // namespace Q5X::filtered_sequence_internal
