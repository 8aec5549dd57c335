#pragma once
// An identity's read/write pairs of its interface's levels, made from the
// interface's chain (kernel/cooperativevisitor/InterfaceChain.h): one layer
// per level over Owner, the deviation-owning frame, each answering the state
// of the asked deviant seen as that level. The runtime's own levels are
// Owner's. A level in a second subobject (Second<B>) converts straight to B;
// every other one through the state's anchor, on the primary chain.
#include <type_traits>

#include "Q5X/Deviant.h"
#include "kernel/cooperativevisitor/InterfaceChain.h"

namespace Q5X {

namespace detail {
template <class L>
struct ChainLevel {
    using type = L;
    static constexpr bool kSecond = false;
};
template <class B>
struct ChainLevel<CooperativeVisitor::internal::Second<B>> {
    using type = B;
    static constexpr bool kSecond = true;
};

template <class L, class Table, class S>
auto* asLevel(S* state)
{
    using Level = typename ChainLevel<L>::type;
    using Anchor = std::conditional_t<std::is_const_v<S>, typename Table::Anchor const, typename Table::Anchor>;
    if constexpr (ChainLevel<L>::kSecond)
        return static_cast<std::conditional_t<std::is_const_v<S>, Level const, Level>*>(state);
    else
        return static_cast<std::conditional_t<std::is_const_v<S>, Level const, Level>*>(static_cast<Anchor*>(state));
}
} // namespace detail

template <class Owner, class... Levels>
class LevelPairs;

template <class Owner>
class LevelPairs<Owner> : public Owner {
public:
    using Owner::getReadDeviantI;
    using Owner::getWriteDeviantI;
};

template <class Owner, class L, class... Rest>
class LevelPairs<Owner, L, Rest...> : public LevelPairs<Owner, Rest...> {
    using Next = LevelPairs<Owner, Rest...>;
    using Level = typename detail::ChainLevel<L>::type;
    using Table = typename Owner::Table;

public:
    using Next::getReadDeviantI;
    using Next::getWriteDeviantI;
    Level const* getReadDeviantI(Deviant d, Level const*) const override
    {
        return detail::asLevel<L, Table>(static_cast<typename Table::State const*>(this->fDeviations.getReadState(d)));
    }
    Level* getWriteDeviantI(Deviant d, Level const*) const override
    {
        return detail::asLevel<L, Table>(this->fDeviations.getWriteState(d));
    }
};

namespace detail {
template <class Owner, class Chain>
struct PairsOfChain;
template <class Owner, class... Levels>
struct PairsOfChain<Owner, InterfaceChain<Levels...>> {
    using type = LevelPairs<Owner, Levels...>;
};

// The pairs of Interface's chain where it names one; none where its levels
// write their pairs themselves (Q5X_STATE_PAIR).
template <class Owner, class Interface, class = void>
struct PairsOf {
    using type = LevelPairs<Owner>;
};
template <class Owner, class Interface>
struct PairsOf<Owner, Interface, std::void_t<typename Interface::Chain>> {
    static_assert(ownsChain<Interface>(), "the interface names its own chain");
    using type = typename PairsOfChain<Owner, typename Interface::Chain>::type;
};
} // namespace detail

} // namespace Q5X
