#pragma once
// How a foundation body reaches the object's state: through the read/write
// pair of its own level. On a state the pair answers null; a body asked on a
// state raises rather than call itself there.
#include <type_traits>

#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr char const* kNoState = "Internal Error";

template <class L>
L const* readStateOf(L const* self, ::Q5X::Deviant d, char const* source, int line)
{
    L const* state = self->getReadDeviantI(d, static_cast<L const*>(nullptr));
    if (!state)
        ::Q5X::raiseAt(source, line, kNoState);
    return state;
}

template <class L>
L* writeStateOf(L const* self, ::Q5X::Deviant d, char const* source, int line)
{
    L* state = self->getWriteDeviantI(d, static_cast<L const*>(nullptr));
    if (!state)
        ::Q5X::raiseAt(source, line, kNoState);
    return state;
}

// The object itself as the owner a view counts and asks for its states.
template <class L>
void const* viewOwner(L const* self)
{
    return static_cast<::Q5X::NSInterface::ObjectIntf const*>(self);
}

// Two handles name the same object when their pointers are equal; their
// deviants are never compared.
template <class A, class B>
bool sameObject(A const& a, B const& b)
{
    static_assert(std::is_same_v<typename A::Interface, typename B::Interface>, "compare through one interface");
    return a.get() == b.get();
}

} // namespace Veltrane::metamodel::foundation::detail
