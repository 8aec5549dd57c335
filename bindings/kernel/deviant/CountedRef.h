#pragma once
// A state's counted reference to its container, its domain or any other
// target that may be a model. Whether the target is a model is decided once,
// when it is stored: a model is held without a count, so dropping it later
// never calls into a model that may be gone. A new target is retained before
// the old one is released, so nothing dangles when the old target held the
// new one's last count. The kind lives in the pointer's lowest bit, which an
// object's alignment leaves free: every state holds one of these for its
// container, and a bool beside the pointer would cost each a word.
#include <cstdint>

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

    I* get() const noexcept { return reinterpret_cast<I*>(fBits & ~kModel); }
    bool isModel() const noexcept { return (fBits & kModel) != 0; }
    explicit operator bool() const noexcept { return fBits != 0; }

    void set(I* p)
    {
        if (p == get())
            return;
        bool const model = p && p->cast(NSInterface::ModelIntf::classInfo()) != nullptr;
        if (p && !model)
            p->incRef();
        replace(reinterpret_cast<std::uintptr_t>(p) | (model ? kModel : 0));
    }

    // A copy between states: the target's kind is known already.
    void assign(CountedRef const& other)
    {
        if (other.fBits == fBits)
            return;
        if (I* const p = other.get(); p && !other.isModel())
            p->incRef();
        replace(other.fBits);
    }

    void reset() { set(nullptr); }

private:
    static constexpr std::uintptr_t kModel = 1;
    static_assert(alignof(I) > 1, "the kind needs the pointer's lowest bit");

    // Takes bits, a target already retained, and releases the old one.
    void replace(std::uintptr_t bits)
    {
        I* const old = get();
        bool const oldCounted = !isModel();
        fBits = bits;
        if (old && oldCounted)
            old->decRef();
    }

    std::uintptr_t fBits = 0; // the target's address | kModel
};

} // namespace Q5X
