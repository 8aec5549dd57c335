#pragma once
// A state's counted reference to its container, its domain or any other
// target that may be a model. Whether the target is a model is decided once,
// when it is stored: a model is held without a count, so dropping it later
// never calls into a model that may be gone. A new target is retained before
// the old one is released, so nothing dangles when the old target held the
// new one's last count.
#include "Q5X/NSInterface/ModelIntf.h"

namespace Q5X {

template <class I>
class CountedRef {
public:
    CountedRef() noexcept = default;
    CountedRef(CountedRef const&) = delete;
    CountedRef& operator=(CountedRef const&) = delete;
    ~CountedRef()
    {
        try {
            reset();
        } catch (...) {
            // A failed release must not escape a state's destructor.
        }
    }

    I* get() const noexcept { return fPtr; }
    bool isModel() const noexcept { return fIsModel; }
    explicit operator bool() const noexcept { return fPtr != nullptr; }

    void set(I* p)
    {
        if (p == fPtr)
            return;
        bool const model = p && p->cast(NSInterface::ModelIntf::classInfo()) != nullptr;
        if (p && !model)
            p->incRef();
        I* const old = fPtr;
        bool const oldCounted = !fIsModel;
        fPtr = p;
        fIsModel = model;
        if (old && oldCounted)
            old->decRef();
    }

    // A copy between states: the target's kind is known already.
    void assign(CountedRef const& other)
    {
        if (other.fPtr == fPtr)
            return;
        if (other.fPtr && !other.fIsModel)
            other.fPtr->incRef();
        I* const old = fPtr;
        bool const oldCounted = !fIsModel;
        fPtr = other.fPtr;
        fIsModel = other.fIsModel;
        if (old && oldCounted)
            old->decRef();
    }

    void reset() { set(nullptr); }

private:
    I* fPtr = nullptr;
    bool fIsModel = false;
};

} // namespace Q5X
