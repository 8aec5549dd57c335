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
