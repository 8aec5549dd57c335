#pragma once
// An object whose class has a second base subobject holds the runtime's
// object interfaces twice, so converting it to one of them directly is
// ambiguous. Such a class names PrimaryAnchor, a class of its primary chain
// (the one at the object's start); primary(p) converts through it, so keys,
// owners and records always take the start address, as the runtime's
// cooperative cast answers it. For any other class it is p itself.
#include <type_traits>

namespace Q5X {

namespace detail {
template <class T, class = void>
struct PrimaryChain {
    using type = T;
};
template <class T>
struct PrimaryChain<T, std::void_t<typename T::PrimaryAnchor>> {
    using type = typename T::PrimaryAnchor;
};
} // namespace detail

template <class T>
using PrimaryAnchorOf = typename detail::PrimaryChain<std::remove_const_t<T>>::type;

template <class T>
auto* primary(T* p) noexcept
{
    if constexpr (std::is_const_v<T>)
        return static_cast<PrimaryAnchorOf<T> const*>(p);
    else
        return static_cast<PrimaryAnchorOf<T>*>(p);
}

// p as Level, one of its class's interfaces: through the primary chain
// where Level lies on it above the anchor, directly where it is the anchor's
// class or below it, or the second base's.
template <class Level, class T>
Level* asLevel(T* p) noexcept
{
    if constexpr (std::is_base_of_v<std::remove_const_t<Level>, PrimaryAnchorOf<T>>)
        return primary(p);
    else
        return p;
}

} // namespace Q5X
