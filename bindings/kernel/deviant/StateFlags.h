#pragma once
// The has-bits of a state: one byte that every layer of stored fields shares
// (the optional references of the class and of its data-attribute block, and
// the container's bit of StateBase), each layer at the bit positions its
// class gives it. The first layer that needs the byte brings it; the layers
// above find it there.
#include <type_traits>

#include "Q5X/Deviant.h"
#include "kernel/deviant/CountedRef.h"

namespace Q5X {

template <class Base>
class StateFlags : public Base {
public:
    static constexpr bool kHasStateFlags = true;

    // An optional reference copied from the same layer of another state of
    // the class: its absence too; the count moves only for another target.
    template <class I>
    void copyOptional(CountedRef<I>& ref, unsigned bit, StateFlags const& from, CountedRef<I> const& source)
    {
        if (!from.flag(bit)) {
            removeOptional(ref, bit);
        } else if (!flag(bit) || ref.get() != source.get()) {
            ref.assign(source);
            setFlag(bit, static_cast<bool>(ref));
        }
    }

protected:
    // bit is a position, 0 to 7.
    bool flag(unsigned bit) const noexcept { return (fFlags & mask(bit)) != 0; }
    void setFlag(unsigned bit, bool on) noexcept
    {
        if (on)
            fFlags |= mask(bit);
        else
            fFlags &= static_cast<unsigned char>(~mask(bit));
    }

    // An optional reference: a counted store, then its bit follows the stored
    // pointer (an empty handle clears both); the remover clears the bit first.
    template <class I, class Handle>
    void storeOptional(CountedRef<I>& ref, unsigned bit, Handle const& target)
    {
        ref.set(target.get());
        setFlag(bit, static_cast<bool>(ref));
    }
    template <class I>
    void removeOptional(CountedRef<I>& ref, unsigned bit)
    {
        setFlag(bit, false);
        ref.reset();
    }

private:
    static constexpr unsigned char mask(unsigned bit) noexcept { return static_cast<unsigned char>(1u << bit); }

    unsigned char fFlags = 0;
};

template <class Base, class = void>
struct HasStateFlags : std::false_type {};
template <class Base>
struct HasStateFlags<Base, std::void_t<decltype(Base::kHasStateFlags)>> : std::true_type {};

// Base itself when a layer below brought the byte, else Base with the byte.
template <class Base>
using WithStateFlags = std::conditional_t<HasStateFlags<Base>::value, Base, StateFlags<Base>>;

} // namespace Q5X
