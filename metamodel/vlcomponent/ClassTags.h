#pragma once
// Class tags of the package's interfaces in the host's visitation domain.
#include <typeinfo>

#include "Veltrane/VisitationDomain.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Veltrane::metamodel::vlcomponent {

template <class I>
unsigned classTagOf()
{
    static unsigned const tag =
        ::Q5X::CooperativeVisitor::internal::GetTag(typeid(I), typeid(::Veltrane::VisitationDomain));
    return tag;
}

} // namespace Veltrane::metamodel::vlcomponent

namespace Veltrane::metamodel::vlcomponent {

// Marks a base that sits in a second subobject: its cast moves the pointer.
template <class B>
struct Second {
    static ::Q5X::CooperativeVisitor::internal::ClassInfo const& classInfo() { return B::classInfo(); }
};

template <class I, class B>
struct BaseCast {
    static constexpr ::Q5X::CooperativeVisitor::internal::CastFunction fn = &::Q5X::CooperativeVisitor::internal::castUnchanged;
};
template <class I, class B>
struct BaseCast<I, Second<B>> {
    static constexpr ::Q5X::CooperativeVisitor::internal::CastFunction fn =
        &::Q5X::CooperativeVisitor::internal::castToSubobject<I, B>;
};

// The own record first, then the bases in order.
template <class I, class... Bases>
void describeBases(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)
{
    info.add(I::classInfo(), &::Q5X::CooperativeVisitor::internal::castUnchanged);
    (info.add(Bases::classInfo(), BaseCast<I, Bases>::fn), ...);
}

} // namespace Veltrane::metamodel::vlcomponent
