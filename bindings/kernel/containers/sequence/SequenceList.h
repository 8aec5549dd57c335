#pragma once
// The parts of a derived union on their way from its getter to its builder:
// one typed sequence handle per part, in the order the union presents them.
// The list holds its own count on every part while it lives.
#include <cstddef>
#include <tuple>

#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {

template <class... Xs>
class SequenceList {
    static_assert(sizeof...(Xs) > 0, "a union has at least one part");

public:
    static constexpr std::size_t kSize = sizeof...(Xs);

    explicit SequenceList(ImmutableSequence<Xs> const&... parts) : fParts(parts...) {}

    std::tuple<ImmutableSequence<Xs>...> const& parts() const { return fParts; }

private:
    std::tuple<ImmutableSequence<Xs>...> fParts;
};

// SequenceList(models, clocks) is a SequenceList<Model, Clock>, whether the
// handles are read-only or not.
template <class... Xs>
SequenceList(ImmutableSequence<Xs> const&...) -> SequenceList<Xs...>;

} // namespace Q5X
