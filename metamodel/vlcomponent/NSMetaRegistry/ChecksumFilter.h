#pragma once
// The converters of the object view of a model's checksum, a sequence of
// integers: each integer is shown as its value object, and an object handed
// to the view becomes an integer element again.
#include "kernel/containers/sequence/GenericFilter.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

// Integer element to object element: a new value object, retained once.
::Q5X::Generic::Ref checksumToObject(void* functor, ::Q5X::Generic::Ref const& element);
// Object element to integer element: a new counted cell with the integer
// equality. The null element stays null, so that removing or looking up an
// empty object never matches a 0 of the checksum; a value object of
// another type raises.
::Q5X::Generic::Ref checksumFromObject(void* functor, ::Q5X::Generic::Ref const& element);

// The views take no functor.
extern ::Q5X::filtered_sequence_internal::GenericFilterTable const kChecksumFilter;

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
