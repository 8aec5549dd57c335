#pragma once
// Cast support of the runtime's interfaces: every record of the chain sits at
// the object's start, and the infos need no clean-up registration.
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Q5X {

// Every record of a runtime chain sits at the object's start.
template <class I, class... Bases>
void describeChain(CooperativeVisitor::internal::ClassMetaInfo& info)
{
    CooperativeVisitor::internal::describeBases<I, Bases...>(info);
}

} // namespace Q5X

#define Q5X_DEFINE_RUNTIME_CAST_SUPPORT(Intf, ...)                                                    \
    ::Q5X::CooperativeVisitor::internal::ClassInfo const& Intf::classInfo()                           \
    {                                                                                                 \
        static ::Q5X::CooperativeVisitor::internal::ClassInfo const info = ::Q5X::makeQ5XClassInfo<Intf>(); \
        return info;                                                                                  \
    }                                                                                                 \
    void Intf::describeCasts(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)                \
    {                                                                                                 \
        ::Q5X::describeChain<Intf, __VA_ARGS__>(info);                                                \
    }                                                                                                 \
    ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar Intf::classMetaInfoRegistrar() { return nullptr; }
