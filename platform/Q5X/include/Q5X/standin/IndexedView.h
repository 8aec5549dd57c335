#pragma once
// Base of the stand-in's counted sequence views whose elements are worked
// out on every call. A view answers size, at and its own changes; iteration
// goes by position, so a removal never leaves an iterator dangling.
#include <string>

#include "Q5X/Generic/SequenceIntf.h"

namespace standin {

class IndexedView : public Q5X::Generic::SequenceIntf {
public:
    void incRef() override { ++fCount; }
    void decRef() override
    {
        if (--fCount <= 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    Q5X::Generic::Ref generic_front(Q5X::Deviant d) const override;
    Q5X::Generic::Ref generic_back(Q5X::Deviant d) const override;
    Q5X::Generic::IteratorIntf* generic_begin(Q5X::Deviant d) const override;
    Q5X::Generic::IteratorIntf* generic_end(Q5X::Deviant d) const override;
    bool generic_empty(Q5X::Deviant d) const override { return generic_size(d) == 0; }
    bool generic_contains(Q5X::Deviant d, Q5X::Generic::Ref const& r) const override;

    // Changes a view does not support raise Q5X::Exception.
    void generic_clear(Q5X::Deviant d) override;
    void generic_insertAt(Q5X::Deviant d, int index, Q5X::Generic::Ref const& r) override;
    Q5X::Generic::IteratorIntf* generic_insert(Q5X::Deviant d, Q5X::Generic::IteratorIntf const* it,
                                               Q5X::Generic::Ref const& r) override;
    Q5X::Generic::IteratorIntf* generic_erase(Q5X::Deviant d, Q5X::Generic::IteratorIntf const* it) override;
    Q5X::Generic::IteratorIntf* generic_eraseRange(Q5X::Deviant d, Q5X::Generic::IteratorIntf const* first,
                                                   Q5X::Generic::IteratorIntf const* last) override;
    void generic_removeAt(Q5X::Deviant d, int index) override;
    void generic_popBack(Q5X::Deviant d) override;
    void generic_popFront(Q5X::Deviant d) override;
    void generic_add(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;
    void generic_addFront(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;
    void generic_replaceAt(Q5X::Deviant d, int index, Q5X::Generic::Ref const& r) override;
    int generic_removeAll(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;

protected:
    [[noreturn]] static void unsupported(char const* operation);
    // Equality of two element Refs: the same value, or equal by the element's function.
    static bool sameElement(Q5X::Generic::Ref const& a, Q5X::Generic::Ref const& b);

private:
    int fCount = 0;
};

} // namespace standin
