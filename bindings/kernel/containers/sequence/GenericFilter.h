#pragma once
// A converter table between the elements of a part and those of a union,
// and a filter: a table with the functor object that a filtered view owns.
#include <cstdint>

#include "kernel/containers/sequence/Ref.h"

namespace Q5X::filtered_sequence_internal {

struct GenericFilterTable {
    // Frees the functor object of a filter.
    void (*deleteFunctor)(void* functor);
    // Part element to union element; a null value when it is not one.
    Generic::Ref (*toView)(void* functor, Generic::Ref const& element);
    // Union element back to a part element; a null value when it is not one.
    Generic::Ref (*fromView)(void* functor, Generic::Ref const& element);
    // 1 in every table; not read.
    std::uintptr_t mode;
};

struct GenericFilter {
    GenericFilterTable const* table;
    void* functor;
};

} // namespace Q5X::filtered_sequence_internal
