#pragma once
// The views the foundation's getters hand out: live views of one property,
// association views that keep the opposite end, single-valued properties as
// sequences, unions of parts and the empty sequence. Every call makes new
// views; the returned handle holds the only count.
#include <cstddef>

#include "Q5X/GenericViews.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "kernel/containers/sequence/GenericCombinedSequence.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "kernel/containers/sequence/UnionBuilder.h"

namespace Veltrane::metamodel::foundation::detail {

// Joins parts, added one by one through the bindings' converter tables, into
// one union view of Union.
template <class Union>
class UnionBuilder {
public:
    UnionBuilder(::Q5X::Deviant d, std::size_t partCount)
        : fView(new ::Q5X::combined_sequence_internal::GenericCombinedSequence()), fHandle(fView, d)
    {
        fView->reserveParts(partCount);
    }

    template <class Part>
    UnionBuilder& add(::Q5X::ImmutableSequence<Part> const& part)
    {
        ::Q5X::makeFilteredSequence<Part, Union>(*fView, part);
        return *this;
    }

    ::Q5X::Sequence<Union> const& done() const { return fHandle; }

private:
    ::Q5X::combined_sequence_internal::GenericCombinedSequence* fView;
    ::Q5X::Sequence<Union> fHandle; // holds the count on fView
};

// A new counted sequence that is always empty.
template <class X>
::Q5X::Sequence<X> emptySequence(::Q5X::Deviant d)
{
    return ::Q5X::Sequence<X>(new ::Q5X::GenericEmptySequence(), d);
}

} // namespace Veltrane::metamodel::foundation::detail
