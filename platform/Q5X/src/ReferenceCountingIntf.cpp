/*
 * Ends the chain of runtime casts and visitor lookups at the counting interface, which matches
 * nothing but its own class record.
 */
#include "Q5X/ReferenceCountingIntf.h"

#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace Q5X {

using CooperativeVisitor::internal::ClassInfo;
using CooperativeVisitor::internal::VisitTable;

ClassInfo const& ReferenceCountingIntf::classInfo()
{
    static ClassInfo const info = makeQ5XClassInfo<ReferenceCountingIntf>();
    return info;
}

// The counting interface lists no bases: only its own record converts.
void* ReferenceCountingIntf::cast(ClassInfo const& target) const
{
    return target == classInfo() ? const_cast<ReferenceCountingIntf*>(this) : nullptr;
}

std::pair<unsigned, void const*> ReferenceCountingIntf::getVisitMethod(VisitTable const& table) const
{
    // Entry 0 stands for "no visit method", so a table can report a match just with a nonzero
    // entry; the object pointer is null exactly when the entry is 0.
    if (unsigned entry = CooperativeVisitor::internal::visitEntry(table, classInfo()))
        return {entry, this};
    return {0, nullptr};
}

} // namespace Q5X
