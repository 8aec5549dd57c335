#pragma once
// Class information of the foundation's interfaces: the host's visitation
// domain, one class tag per interface.
#include <typeinfo>

#include "Veltrane/VisitationDomain.h"
#include "kernel/cooperativevisitor/ClassInfo.h"

namespace Veltrane::metamodel::foundation {

// GetTag(Veltrane::VisitationDomain, RootVisitationDomain), computed once.
inline unsigned visitationDomainTag()
{
    static unsigned const tag = ::Q5X::CooperativeVisitor::internal::GetTag(
        typeid(::Veltrane::VisitationDomain), typeid(::Q5X::CooperativeVisitor::internal::RootVisitationDomain));
    return tag;
}

template <class I>
::Q5X::CooperativeVisitor::internal::ClassInfo makeClassInfo()
{
    return {visitationDomainTag(),
            ::Q5X::CooperativeVisitor::internal::GetTag(typeid(I), typeid(::Veltrane::VisitationDomain))};
}

} // namespace Veltrane::metamodel::foundation
