#pragma once
// What every interface of the package brings along: the reflective table
// type, the cast support and the package's visitation domain.
#include "Q5X/Asserter.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Veltrane::metamodel::vlcomponent {

// GetTag(Veltrane::VisitationDomain, RootVisitationDomain), computed once.
unsigned veltraneVisitationDomainTag();

// Hands a newly built cast table to the package's module-object list, whose
// entries never delete what they hold.
void registerClassMetaInfo(::Q5X::CooperativeVisitor::internal::ClassMetaInfo* info);

} // namespace Veltrane::metamodel::vlcomponent
