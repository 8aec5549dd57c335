#pragma once
// The converter of the runtime's containee union: stereotype instances seen
// as class objects, and back; anything else converts to null.
#include "kernel/containers/sequence/GenericFilter.h"

namespace standin {

// A filter with a new functor, for one filtered view to own.
Q5X::filtered_sequence_internal::GenericFilter makeStereotypeFilter();

} // namespace standin
