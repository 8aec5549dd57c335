#pragma once
// A view of one sequence whose elements are shown converted by a filter's
// forward converter, in the source's order; elements that convert to null
// are skipped. Removal converts back and reaches the source; a union never
// takes additions. The view owns its functor and its cached iterators.
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "kernel/containers/sequence/GenericFilter.h"
#include "kernel/containers/sequence/SequenceProxy.h"
#include "kernel/containers/sequence/SequenceRef.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X::filtered_sequence_internal {

class GenericFilteredSequence : public SequenceProxy {
public:
    // Takes the filter's functor over at once: it is freed with the view,
    // and also when the construction fails (a null source raises).
    template <class X>
    GenericFilteredSequence(ImmutableSequence<X> const& source, GenericFilter const& filter)
        : GenericFilteredSequence(static_cast<SequenceRef const&>(source), filter)
    {
    }
    ~GenericFilteredSequence() override;

    // Replaces the cached iterators with new ones of the source in d.
    void update_begin_end_cache(Deviant const& d);

    Q5X_SEQUENCE_INTF_OVERRIDES

    Generic::SequenceIntf* source() const { return fSource.get(); }
    GenericFilter const& filter() const { return fFilter; }
    Deviant deviant() const { return fDeviant; }
    Generic::IteratorIntf* cachedBegin() const { return fBegin; }
    Generic::IteratorIntf* cachedEnd() const { return fEnd; }

    // The element of the source as the view shows it (null: not shown).
    Generic::Ref toView(Generic::Ref const& element) const { return fFilter.table->toView(fFilter.functor, element); }
    Generic::Ref fromView(Generic::Ref const& element) const
    {
        return fFilter.table->fromView(fFilter.functor, element);
    }

private:
    GenericFilteredSequence(SequenceRef const& source, GenericFilter const& filter);
    void releaseOwned() noexcept;

    Generic::SmartPtr<Generic::SequenceIntf> fSource;
    GenericFilter fFilter;
    Deviant fDeviant;
    Generic::IteratorIntf* fBegin = nullptr;
    Generic::IteratorIntf* fEnd = nullptr;
};

} // namespace Q5X::filtered_sequence_internal
