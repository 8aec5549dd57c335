#pragma once
// Cast support of the runtime's interfaces: every record of the chain sits at
// the object's start, and the infos need no clean-up registration.
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Q5X {

template <class I, class... Bases>
void describeChain(CooperativeVisitor::internal::ClassMetaInfo& info)
{
    using CooperativeVisitor::internal::castUnchanged;
    info.add(I::classInfo(), &castUnchanged);
    (info.add(Bases::classInfo(), &castUnchanged), ...);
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
