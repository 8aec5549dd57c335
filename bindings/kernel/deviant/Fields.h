#pragma once
// The per-field steps every class takes the same way: the getter and the
// setter that writes only a changed value, over the state's field, and the
// guarded copy steps of internal_deviationAssign over the state's accessors.
// A class names its field or its accessors, and lists one step per field in
// the order its properties are defined. The steps are always inlined, so that
// each compiles to the code a class would write by hand: no call through the
// library's PLT per field.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"
#include "Q5X/Values.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/deviant/StateCopy.h"
#include "kernel/util/SlowPath.h"

namespace Q5X {

// A setter's equal-value test, by the value type's own equality: a real as a
// double (a NaN never equals, so it is always written; -0.0 equals +0.0), a
// string by its UTF-16 units, an integer as 32 bits, anything else by ==.
inline bool equalValue(Real const& a, Real const& b) { return a.value() == b.value(); }
inline bool equalValue(String const& a, String const& b) { return a.utf16() == b.utf16(); }
inline bool equalValue(Integer const& a, Integer const& b) { return a.value() == b.value(); }
template <class T>
bool equalValue(T const& a, T const& b)
{
    return a == b;
}

// A copy keeps a real exactly as the source holds it, so it compares bit
// patterns: -0.0 differs from +0.0 (and a NaN matches only the same NaN).
inline bool sameBits(Real const& a, Real const& b)
{
    double const x = a.value();
    double const y = b.value();
    std::uint64_t bx;
    std::uint64_t by;
    std::memcpy(&bx, &x, sizeof bx);
    std::memcpy(&by, &y, sizeof by);
    return bx == by;
}

// A copy's equal-value test: a real by its bits, anything else as a setter.
inline bool sameCopy(Real const& a, Real const& b) { return sameBits(a, b); }
template <class T>
bool sameCopy(T const& a, T const& b)
{
    return equalValue(a, b);
}

namespace detail {
// A level's pair answers null only on a state, whose interface bodies never
// run; a debug build checks that, instead of reading through null.
template <class P>
[[gnu::always_inline]] inline P* checkedLevel(P* state)
{
#ifndef NDEBUG
    if (!state)
        raiseAt("q5x/kernel/deviant/Fields", 60, "Internal Error");
#endif
    return state;
}

// The identity class a state's values name (Values::Identity), or void where
// they name none: then every access takes the level's pair.
template <class Values, class = void>
struct IdentityOfValues {
    using type = void;
};
template <class Values>
struct IdentityOfValues<Values, std::void_t<typename Values::Identity>> {
    using type = typename Values::Identity;
};

template <class M>
struct FieldOf;
template <class C, class T>
struct FieldOf<T C::*> {
    using State = C;
    using Type = T;
};
} // namespace detail

// Through the level's pair of self: any object implementing the interface.
template <auto Field, class I>
Q5X_SLOW_PATH typename detail::FieldOf<decltype(Field)>::Type readThroughPair(I const* self, Deviant d)
{
    using State = typename detail::FieldOf<decltype(Field)>::State;
    return static_cast<State const*>(detail::checkedLevel(self->getReadDeviant(d)))->*Field;
}
template <auto Field, class I, class T>
Q5X_SLOW_PATH void setThroughPair(I const* self, Deviant d, T const& value)
{
    using State = typename detail::FieldOf<decltype(Field)>::State;
    if (equalValue(static_cast<State const*>(detail::checkedLevel(self->getReadDeviant(d)))->*Field, value))
        return;
    static_cast<State*>(detail::checkedLevel(self->getWriteDeviant(d)))->*Field = value;
}

// Through the table of an identity of the class, with all its steps: a
// child's read first, then the root's with its state elsewhere.
template <auto Field, class Identity>
Q5X_SLOW_PATH typename detail::FieldOf<decltype(Field)>::Type readThroughTable(Identity const* identity, Deviant d)
{
    return identity->table().readStateChildFirst(d)->*Field;
}
template <auto Field, class Identity, class T>
Q5X_SLOW_PATH void setThroughTable(Identity const* identity, Deviant d, T const& value)
{
    auto& table = identity->table();
    if (!equalValue(table.getReadState(d)->*Field, value))
        table.getWriteState(d)->*Field = value;
}

// The interface bodies of a getter and a setter, over the field of the state
// class that holds the value. Where the values name their identity and self
// is one, the root's own access to the root state made with the identity is
// answered inline: one virtual call per access, the interface body's own, no
// call into the state, and the state read at its place in the identity's
// cell. Every other access is a call out of line, so that the common case
// saves no registers. The setter compares with the value d shows and writes,
// through the write state of d, only a value that differs; so an equal value
// copies no state and takes no undo snapshot.
template <auto Field, class I>
[[gnu::always_inline]] inline typename detail::FieldOf<decltype(Field)>::Type readField(I const* self, Deviant d)
{
    using State = typename detail::FieldOf<decltype(Field)>::State;
    using Identity = typename detail::IdentityOfValues<State>::type;
    if constexpr (std::is_void_v<Identity>) {
        return readThroughPair<Field>(self, d);
    } else {
        Identity const* identity = Identity::exactly(self);
        if (!identity) [[unlikely]]
            return readThroughPair<Field>(self, d);
        typename Identity::StateClass* state;
        if (!identity->rootStateBehind(d, state)) [[unlikely]]
            return readThroughTable<Field>(identity, d);
        return state->*Field;
    }
}
template <auto Field, class I, class T>
[[gnu::always_inline]] inline void setIfChanged(I const* self, Deviant d, T const& value)
{
    using State = typename detail::FieldOf<decltype(Field)>::State;
    using Identity = typename detail::IdentityOfValues<State>::type;
    if constexpr (std::is_void_v<Identity>) {
        setThroughPair<Field>(self, d, value);
    } else {
        Identity const* identity = Identity::exactly(self);
        if (!identity) [[unlikely]]
            return setThroughPair<Field>(self, d, value);
        typename Identity::StateClass* state;
        if (!identity->rootStateBehind(d, state) || !identity->table().writesRootInPlace(d)) [[unlikely]]
            return setThroughTable<Field>(identity, d, value);
        if (!equalValue(state->*Field, value))
            state->*Field = value;
    }
}

// The same over the state's accessors, for a body that classes with
// different states share (an operation's and a runnable's, every data
// attribute's): no one field can be named there, so the state's virtual
// getter and setter reach it.
template <auto Get, auto Set, class I, class T>
[[gnu::always_inline]] inline void setIfChangedVia(I const* self, Deviant d, T const& value)
{
    if (equalValue((self->getReadDeviant(d)->*Get)(d), value))
        return;
    (self->getWriteDeviant(d)->*Set)(d, value);
}

// A copy step of one attribute: the target, in d, takes the source's value as
// seen in sourceDeviant unless it holds the same already.
template <auto Get, auto Set, class Target, class Source>
[[gnu::always_inline]] inline void copyValue(Target* target, Deviant d, Source* source, Deviant sourceDeviant)
{
    attempt([&] {
        auto const value = (source->*Get)(sourceDeviant);
        if (!sameCopy((target->*Get)(d), value))
            (target->*Set)(d, value);
    });
}

// The same between the sides of a copy, with the field that holds the
// value: a copy between two states of the class itself takes the field.
template <auto Get, auto Set, auto Field, class S, class Intf>
[[gnu::always_inline]] inline void copyValue(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyValue<Get, Set>(sideFor<Get>(c.target), c.d, sideFor<Get>(c.source), c.sourceDeviant);
    auto const& value = c.exactSource->*Field;
    if (!sameCopy(c.exactTarget->*Field, value))
        c.exactTarget->*Field = value;
}

// A copy step of one sequence the state embeds.
template <auto Get, class Target, class Source>
[[gnu::always_inline]] inline void copyList(Target* target, Deviant d, Source* source, Deviant sourceDeviant)
{
    attempt([&] { copySequence((target->*Get)(d), d, (source->*Get)(sourceDeviant), sourceDeviant); });
}

// The same between the sides of a copy, with the embedded sequence.
template <auto Get, auto Field, class S, class Intf>
[[gnu::always_inline]] inline void copyList(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyList<Get>(sideFor<Get>(c.target), c.d, sideFor<Get>(c.source), c.sourceDeviant);
    attempt([&] { copyStoredSequence(c.exactTarget->*Field, c.d, c.exactSource->*Field, c.sourceDeviant); });
}

} // namespace Q5X
