#pragma once
// Handle glue shared by every handle type: a counted interface pointer and a
// deviant. A copy retains, a release drops, assignment retains the new
// pointer before it releases the old one.
#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"

namespace Q5X {

// Where a handle's null-reference check reports. Handle families specialise it.
template <class I>
struct NullRefSite {
    static constexpr char const* file = "q5x/kernel/util/RefBase";
    static constexpr int line = 100;
};

inline constexpr char const* kNullRefMessage = "Cannot access NULL ref. Use isValid() before calling methods";

template <class I>
class RefBase {
public:
    using Interface = I;

    RefBase() = default;
    // Takes one reference.
    RefBase(I* p, Deviant d) : fPtr(p), fDeviant(d)
    {
        if (fPtr)
            fPtr->incRef();
    }
    RefBase(RefBase const& o) : fPtr(o.fPtr)
    {
        if (fPtr)
            fPtr->incRef();
        fDeviant = o.fDeviant;
    }
    RefBase(RefBase&& o) noexcept : fPtr(o.fPtr), fDeviant(o.fDeviant) { o.fPtr = nullptr; }
    ~RefBase()
    {
        if (fPtr)
            fPtr->decRef();
    }
    RefBase& operator=(RefBase const& o)
    {
        I* old = fPtr;
        if (o.fPtr)
            o.fPtr->incRef();
        fPtr = o.fPtr;
        fDeviant = o.fDeviant;
        if (old)
            old->decRef();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept
    {
        if (this != &o) {
            I* old = fPtr;
            fPtr = o.fPtr;
            fDeviant = o.fDeviant;
            o.fPtr = nullptr;
            if (old)
                old->decRef();
        }
        return *this;
    }

    bool isValid() const { return fPtr && fPtr->deviant_isValid(fDeviant); }
    I* get() const { return fPtr; }
    Deviant getDeviant() const { return fDeviant; }
    // The deviant may change on a const handle.
    void setDeviant(Deviant d) const { fDeviant = d; }

    // The null-reference check: raises before any call reaches the object.
    I* operator->() const
    {
        if (!fPtr)
            raiseAt(NullRefSite<I>::file, NullRefSite<I>::line, kNullRefMessage);
        return fPtr;
    }

protected:
    // Adopts a pointer that already carries a reference for this handle.
    void adopt(I* p, Deviant d)
    {
        I* old = fPtr;
        fPtr = p;
        fDeviant = d;
        if (old)
            old->decRef();
    }

    I* fPtr = nullptr;
    mutable Deviant fDeviant;
};

// Conversion between handle types through the object's cooperative cast:
// a null source or a missing interface gives an empty handle; the result
// takes its own reference, the conversion none besides.
template <class To, class From>
To handle_cast(From const& from)
{
    using ToIntf = typename To::Interface;
    auto* p = from.get();
    ToIntf* target = p ? static_cast<ToIntf*>(p->cast(ToIntf::classInfo())) : nullptr;
    return To(target, from.getDeviant());
}

} // namespace Q5X
