#pragma once
// An interface's chain: the interface, then its bases from the nearest down
// to the levels above the runtime's class object, written once next to the
// interface as
//   using Chain = ::Q5X::InterfaceChain<XIntf, Base1, Base2, ...>;
// with Second<B> for a base in a second subobject. The cast table is made
// from it (describeChain), and so are an identity's read/write pairs, one per
// level (kernel/identity/LevelPairs.h).
#include <type_traits>

#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Q5X {

template <class Self, class... Bases>
struct InterfaceChain {
    using Interface = Self;
};

namespace detail {
// An interface that names no chain of its own would take its base's.
template <class I>
constexpr bool ownsChain()
{
    return std::is_same_v<typename I::Chain::Interface, I>;
}

template <class Chain>
struct ChainCasts;
template <class Self, class... Bases>
struct ChainCasts<InterfaceChain<Self, Bases...>> {
    static void describe(CooperativeVisitor::internal::ClassMetaInfo& info)
    {
        CooperativeVisitor::internal::describeBases<Self, Bases..., NSInterface::ClassObjectIntf,
                                                    NSInterface::ObjectIntf, ReferenceCountingIntf>(info);
    }
};
} // namespace detail

// The cast table of I: its chain, then the runtime's class-object, object and
// counting interfaces.
template <class I>
void describeChain(CooperativeVisitor::internal::ClassMetaInfo& info)
{
    static_assert(detail::ownsChain<I>(), "the interface names its own chain");
    detail::ChainCasts<typename I::Chain>::describe(info);
}

} // namespace Q5X
