#pragma once
// The converter tables of the union views: one static table per pair of a
// part's element type X and the union's element type Y. Forward, an element
// of the part becomes the union's element; backward (removal through the
// union), the union's element becomes the part's, or a null element when its
// object is not an X, which the filtered view keeps away from the part.
#include <type_traits>

#include "kernel/containers/sequence/GenericFilter.h"
#include "kernel/util/ObjectRefManager.h"

namespace Q5X::filtered_sequence_internal {

// The element's object seen as From, then as To: null when it is not both.
// Every handle on that way would name the element's own object with its
// deviant, so the answer is a reference to the element's counted object and
// no handle is built: one cast per element, two when To is not a base of
// From.
template <class From, class To>
Generic::Ref asSameObject(Generic::Ref const& element)
{
    ReferenceCountingIntf* counted = element.object();
    if (counted && !counted->cast(From::Interface::classInfo()))
        counted = nullptr;
    if constexpr (!std::is_base_of_v<typename To::Interface, typename From::Interface>) {
        if (counted && !counted->cast(To::Interface::classInfo()))
            counted = nullptr;
    }
    return Generic::Ref(counted, element.deviant(), &objectRefManager);
}

template <class X, class Y>
Generic::Ref convertToUnion(void*, Generic::Ref const& element)
{
    return asSameObject<X, Y>(element);
}

template <class X, class Y>
Generic::Ref convertFromUnion(void*, Generic::Ref const& element)
{
    return asSameObject<Y, X>(element);
}

// The converters read no functor, so the union builders hand none over and
// there is nothing to free.
inline void deleteNoFunctor(void*) {}

template <class X, class Y>
inline constexpr GenericFilterTable filterTable{&deleteNoFunctor, &convertToUnion<X, Y>, &convertFromUnion<X, Y>, 1};

} // namespace Q5X::filtered_sequence_internal
