#pragma once
// The storage that states embed for one multi-valued property, chosen by the
// element type: object handles get the counted reference storage with T's
// element check and type names, tool infos and integers the value storage.
// Its own counting operations do nothing: it lives as long as its holder.
#include <string>
#include <type_traits>

#include "kernel/containers/sequence/multi_index/MultiIndexImplForPrimitives.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImplForRefs.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Q5X {

template <class T>
struct IsPrimitiveSequenceElement : std::false_type {
};
template <>
struct IsPrimitiveSequenceElement<ExternalToolInfo> : std::true_type {
};
template <>
struct IsPrimitiveSequenceElement<Integer> : std::true_type {
};

template <class T, class Primitive = typename IsPrimitiveSequenceElement<T>::type>
class MultiIndexImplBase;

template <class T>
class MultiIndexImplBase<T, std::false_type> : public MultiIndexImplInternal::MultiIndexImplForRefs {
public:
    MultiIndexImplBase() noexcept : MultiIndexImplForRefs(&MultiIndexImplInternal::MultiIndexImplForRefsHelper::cast<T>)
    {
    }
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override
    {
        return sequenceTypeName<T>(immutableSequence, immutableElement);
    }
};

template <class P>
class MultiIndexImplBase<P, std::true_type> : public MultiIndexImplInternal::MultiIndexImplForPrimitives<P> {
};

template <class T>
class MultiIndexImpl : public MultiIndexImplBase<T> {
};

} // namespace Q5X
