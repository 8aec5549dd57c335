#pragma once
// The root's own read of a single reference that the states of a few
// identity classes hold in a field, answered without a virtual call: self of
// one of those classes (a Way) with its root state in the room behind it
// gives the field straight from that state, without the level pair's call
// or the state's getter; a target of the class Target then takes its count
// and its handle's deviant in line too. Every other read takes the ordinary
// steps (slow), which answer the same.
//
// A Way names an identity class and the field of its state that holds the
// reference (a pointer wrapper with get()). The handle type names the tags
// Canonical (a pointer that is its object's interface already) and Counted
// (that pointer, its count taken, its deviant settled), and deviantIn(root,
// d), the deviant a handle asked for d keeps on an object rooted at root.
#include "Q5X/Deviant.h"
#include "kernel/util/SlowPath.h"

namespace Q5X {

template <class IdentityClass, auto Field>
struct HeldIn {
    using Identity = IdentityClass;
    static constexpr auto kField = Field;
};

template <class Target, class... Ways>
struct DirectReference {
    template <class Handle, class I, class Slow>
    [[gnu::always_inline]] static Handle get(I const* self, Deviant d, Slow slow)
    {
        return getVia<Handle, Ways...>(self, d, slow);
    }

private:
    template <class Handle, class Way, class... Rest, class I, class Slow>
    [[gnu::always_inline]] static Handle getVia(I const* self, Deviant d, Slow slow)
    {
        using Identity = typename Way::Identity;
        if (Identity::startsExactly(self)) {
            typename Identity::StateClass* state;
            if (!static_cast<Identity const*>(self)->rootStateBehind(d, state)) [[unlikely]]
                return slow(self, d);
            return handleOf<Handle>((state->*Way::kField).get(), d);
        }
        if constexpr (sizeof...(Rest) == 0)
            return slow(self, d);
        else
            return getVia<Handle, Rest...>(self, d, slow);
    }

    template <class Handle, class P>
    [[gnu::always_inline]] static Handle handleOf(P* p, Deviant d)
    {
        if (!p)
            return Handle();
        if (!Target::startsExactly(p)) [[unlikely]]
            return handleOfAny<Handle>(p, d);
        auto* const target = static_cast<Target*>(p);
        target->Target::incRef();
        // Mostly the target lies in d's model, rooted at d itself.
        Deviant const root = target->table().getRootDeviant();
        return Handle(typename Handle::Counted(), p, root == d ? d : Handle::deviantIn(root, d));
    }
    // Out of line, as slow is: then the inline steps make no call that
    // returns to them, and need no registers saved.
    template <class Handle, class P>
    Q5X_SLOW_PATH static Handle handleOfAny(P* p, Deviant d)
    {
        return Handle(typename Handle::Canonical(), p, d);
    }
};

} // namespace Q5X
