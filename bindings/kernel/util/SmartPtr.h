#pragma once
// A one-word counted pointer (sequence and iterator handles).
#include <utility>

namespace Q5X::Generic {

template <class T>
class SmartPtr {
public:
    SmartPtr() = default;
    // Takes one reference of its own.
    explicit SmartPtr(T* p) : fPtr(p) { incRef(fPtr); }
    SmartPtr(SmartPtr const& o) : fPtr(o.fPtr) { incRef(fPtr); }
    SmartPtr(SmartPtr&& o) noexcept : fPtr(o.fPtr) { o.fPtr = nullptr; }
    ~SmartPtr() { decRef(fPtr); }

    // Retains the new pointer before the old one is released, so an old
    // pointer that keeps the new one alive cannot free it in between.
    SmartPtr& operator=(SmartPtr const& o)
    {
        if (o.fPtr != fPtr) {
            T* old = fPtr;
            incRef(o.fPtr);
            fPtr = o.fPtr;
            decRef(old);
        }
        return *this;
    }
    SmartPtr& operator=(SmartPtr&& o) noexcept
    {
        if (this != &o) {
            T* old = fPtr;
            fPtr = o.fPtr;
            o.fPtr = nullptr;
            decRef(old);
        }
        return *this;
    }

    T* get() const { return fPtr; }
    T* operator->() const { return fPtr; }
    explicit operator bool() const { return fPtr != nullptr; }

    static void incRef(T* p)
    {
        if (p)
            p->incRef();
    }
    static void decRef(T* p)
    {
        if (p)
            p->decRef();
    }

private:
    T* fPtr = nullptr;
};

} // namespace Q5X::Generic
