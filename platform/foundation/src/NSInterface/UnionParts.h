#pragma once
// A derived union named by its parts: Getters are the level's own getters,
// one per part, in the order the union shows them. Each call makes a new
// union of new parts, each part got and added before the next is got.
#include <cstddef>

#include "../views/Views.h"

namespace Veltrane::metamodel::foundation::detail {

template <auto... Getters>
struct UnionParts {
    // The union of Leading (parts got by the caller) and then Getters.
    template <class Union, class Self, class... Leading>
    static ::Q5X::Sequence<Union> of(Self* self, ::Q5X::Deviant d, Leading const&... leading)
    {
        UnionBuilder<Union> parts(d, sizeof...(Leading) + sizeof...(Getters));
        (parts.add(leading), ...);
        (parts.add((self->*Getters)(d)), ...);
        return parts.done();
    }
};

} // namespace Veltrane::metamodel::foundation::detail
