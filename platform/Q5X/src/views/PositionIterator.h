#pragma once
// An iterator by position over a view that answers generic_at. It holds a
// count on its view, so the view outlives every iterator it handed out.
#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/util/SmartPtr.h"

namespace standin {

class PositionIterator final : public Q5X::IteratorProxy {
public:
    PositionIterator(Q5X::Generic::SequenceIntf const* view, int position);

    Q5X::Generic::Ref generic_current(Q5X::Deviant d) const override;
    void generic_next(Q5X::Deviant) override { ++fPosition; }
    void generic_previous(Q5X::Deviant) override { --fPosition; }
    Q5X::Generic::IteratorIntf* generic_clone() const override { return new PositionIterator(fView.get(), fPosition); }
    bool generic_isEqual(Q5X::Generic::IteratorIntf const* other) const override;

private:
    Q5X::Generic::SmartPtr<Q5X::Generic::SequenceIntf> fView;
    int fPosition;
};

} // namespace standin
