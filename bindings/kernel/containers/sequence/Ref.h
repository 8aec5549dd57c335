#pragma once
// The type-erased element of a generic sequence: value, deviant, manager
// (retain or release the value) and, for primitive elements, the value's
// equality function. A copy retains, destruction releases.
#include "Q5X/Deviant.h"

namespace Q5X {
class ReferenceCountingIntf;
namespace Generic {

class Ref {
public:
    using Manager = void (*)(void* value, bool retain);
    using Equal = bool (*)(void const* a, void const* b);

    Ref() = default;
    // Takes one reference on the value through the manager.
    Ref(void* value, Deviant d, Manager manager, Equal equal = nullptr)
        : fValue(value), fDeviant(d), fManager(manager), fEqual(equal)
    {
        retain();
    }
    Ref(Ref const& o) : fValue(o.fValue), fDeviant(o.fDeviant), fManager(o.fManager), fEqual(o.fEqual) { retain(); }
    Ref(Ref&& o) noexcept : fValue(o.fValue), fDeviant(o.fDeviant), fManager(o.fManager), fEqual(o.fEqual)
    {
        o.fValue = nullptr;
    }
    Ref& operator=(Ref const& o)
    {
        Ref copy(o);
        swap(copy);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept
    {
        Ref moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~Ref()
    {
        if (fManager)
            fManager(fValue, false);
    }

    void* value() const { return fValue; }
    Deviant deviant() const { return fDeviant; }
    Manager manager() const { return fManager; }
    Equal equal() const { return fEqual; }
    bool isNull() const { return fValue == nullptr; }

    // For object elements: the element seen as the counting interface.
    ReferenceCountingIntf* object() const { return static_cast<ReferenceCountingIntf*>(fValue); }

private:
    void retain()
    {
        if (fManager)
            fManager(fValue, true);
    }
    void swap(Ref& o) noexcept
    {
        std::swap(fValue, o.fValue);
        std::swap(fDeviant, o.fDeviant);
        std::swap(fManager, o.fManager);
        std::swap(fEqual, o.fEqual);
    }

    void* fValue = nullptr;
    Deviant fDeviant;
    Manager fManager = nullptr;
    Equal fEqual = nullptr;
};

} // namespace Generic
} // namespace Q5X
