#pragma once
// What one property id of a class's reflective table answers to, and how a
// class lists its properties' operations: each is one of the class's own
// members (or a function of the class), so overrides still run.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "Q5X/IntrospectiveMethods.h"

namespace standin {

// What one property id of level L answers to; null where it has nothing.
template <class L>
struct PropertyOperations {
    unsigned id = 0;
    Q5X::Object (*get)(L const&, Q5X::Deviant) = nullptr;
    bool (*has)(L const&, Q5X::Deviant) = nullptr;
    void (*set)(L&, Q5X::Deviant, Q5X::Object const&) = nullptr;
    void (*setOnly)(L&, Q5X::Deviant, Q5X::Object const&) = nullptr;
    void (*remove)(L&, Q5X::Deviant) = nullptr;
    void (*removeOnly)(L&, Q5X::Deviant) = nullptr;
    Q5X::SequenceRef (*getMany)(L&, Q5X::Deviant) = nullptr;
    Q5X::SequenceRef (*getManyOnly)(L const&, Q5X::Deviant) = nullptr;
};

// A level without properties of its own: every id is illegal.
template <class L>
inline constexpr PropertyOperations<L> kNoOperations[1] = {};

namespace property_operations_internal {

// The value a setter takes: a member function, or a function of the level.
template <class F>
struct SetterValue;
template <class C, class V>
struct SetterValue<void (C::*)(Q5X::Deviant, V const&)> {
    using type = V;
};
template <class C, class V>
struct SetterValue<void (*)(C&, Q5X::Deviant, V const&)> {
    using type = V;
};

// The operations, each over one member function (or function) F of the
// level, converting between the property's type and Object.
template <class L, auto F>
Q5X::Object get(L const& self, Q5X::Deviant d)
{
    return Q5X::Object(std::invoke(F, self, d));
}
template <class L, auto F>
bool has(L const& self, Q5X::Deviant d)
{
    return std::invoke(F, self, d);
}
template <class L, auto F>
void set(L& self, Q5X::Deviant d, Q5X::Object const& value)
{
    std::invoke(F, self, d, typename SetterValue<decltype(F)>::type(value));
}
template <class L, auto F>
void remove(L& self, Q5X::Deviant d)
{
    std::invoke(F, self, d);
}
template <class L, auto F>
Q5X::SequenceRef getMany(L& self, Q5X::Deviant d)
{
    return std::invoke(F, self, d);
}
template <class L, auto F>
Q5X::SequenceRef getManyOnly(L const& self, Q5X::Deviant d)
{
    return std::invoke(F, self, d);
}

template <auto F>
inline constexpr bool kGiven = !std::is_null_pointer_v<decltype(F)>;

} // namespace property_operations_internal

// Whether every entry of a list stands at its property id.
template <class T, std::size_t N>
constexpr bool listedById(T const (&operations)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (operations[i].id != i)
            return false;
    }
    return true;
}

// A single-valued property: get and has always; pass nullptr for the
// operations the property does not answer to.
template <class L, unsigned Id, auto Get, auto Has, auto Set = nullptr, auto Remove = nullptr,
          auto SetOnly = nullptr, auto RemoveOnly = nullptr>
constexpr PropertyOperations<L> singleValued()
{
    namespace internal = property_operations_internal;
    PropertyOperations<L> r;
    r.id = Id;
    r.get = &internal::get<L, Get>;
    r.has = &internal::has<L, Has>;
    if constexpr (internal::kGiven<Set>)
        r.set = &internal::set<L, Set>;
    if constexpr (internal::kGiven<Remove>)
        r.remove = &internal::remove<L, Remove>;
    if constexpr (internal::kGiven<SetOnly>)
        r.setOnly = &internal::set<L, SetOnly>;
    if constexpr (internal::kGiven<RemoveOnly>)
        r.removeOnly = &internal::remove<L, RemoveOnly>;
    return r;
}

// A multi-valued property: the association form and its twin.
template <class L, unsigned Id, auto Get, auto GetOnly = nullptr>
constexpr PropertyOperations<L> multiValued()
{
    namespace internal = property_operations_internal;
    PropertyOperations<L> r;
    r.id = Id;
    r.getMany = &internal::getMany<L, Get>;
    if constexpr (internal::kGiven<GetOnly>)
        r.getManyOnly = &internal::getManyOnly<L, GetOnly>;
    return r;
}

} // namespace standin
