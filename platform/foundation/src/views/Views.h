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

namespace Veltrane::metamodel::foundation::detail {

// A part element is shown in a union as it stands: both see the same
// object, through different handles. An element of another kind is not shown.
template <class I>
::Q5X::Generic::Ref keepIfImplements(void*, ::Q5X::Generic::Ref const& element)
{
    ::Q5X::ReferenceCountingIntf* object = element.object();
    if (!object || !object->cast(I::classInfo()))
        return ::Q5X::Generic::Ref();
    return element;
}

inline void noFunctor(void*) {}

template <class Part, class Union>
inline constexpr ::Q5X::filtered_sequence_internal::GenericFilterTable kUnionFilter = {
    &noFunctor, &keepIfImplements<typename Union::Interface>, &keepIfImplements<typename Part::Interface>, 1};

// Joins parts, in the order they are added, into one union view of Union.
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
        using ::Q5X::filtered_sequence_internal::GenericFilteredSequence;
        ::Q5X::filtered_sequence_internal::GenericFilter const filter{&kUnionFilter<Part, Union>, nullptr};
        ::Q5X::Generic::SmartPtr<GenericFilteredSequence> const filtered(new GenericFilteredSequence(part, filter));
        filtered->update_begin_end_cache(fHandle.getDeviant());
        fView->appendPart(filtered.get());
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
