/*
 * Gives sequences and iterators their run-time casts and visitor lookup, and lets any two
 * sequences be compared or assigned through iterators alone. Equality and assignment first offer
 * the work to a specialized hook, and the generic walk runs only when the hook leaves handled
 * false, as the base versions do. Each sequence is read with its own deviant throughout.
 */
#include "Q5X/Generic/SequenceIntf.h"

#include "kernel/cooperativevisitor/ClassMetaInfo.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X::Generic {

using CooperativeVisitor::internal::ClassInfo;
using CooperativeVisitor::internal::VisitTable;
using CooperativeVisitor::internal::visitEntry;

namespace {
// Own record first, then the counting interface's.
template <class I>
void* castRuntimeBase(I const* self, ClassInfo const& target)
{
    // Both targets get the same address as an untyped pointer, so the counting interface must sit
    // at the start of I.
    if (target == I::classInfo() || target == ReferenceCountingIntf::classInfo())
        return const_cast<I*>(self);
    return nullptr;
}

template <class I>
std::pair<unsigned, void const*> visitRuntimeBase(I const* self, VisitTable const& table)
{
    // Entry 0 means the table has no match, so usable entries start at 1. The class's own entry
    // wins when both are present.
    if (unsigned e = visitEntry(table, I::classInfo()))
        return {e, self};
    if (unsigned e = visitEntry(table, ReferenceCountingIntf::classInfo()))
        return {e, self};
    return {0, nullptr};
}
} // namespace

ClassInfo const& IteratorIntf::classInfo()
{
    static ClassInfo const info = makeQ5XClassInfo<IteratorIntf>();
    return info;
}
void* IteratorIntf::cast(ClassInfo const& target) const { return castRuntimeBase(this, target); }
std::pair<unsigned, void const*> IteratorIntf::getVisitMethod(VisitTable const& table) const
{
    return visitRuntimeBase(this, table);
}

ClassInfo const& SequenceIntf::classInfo()
{
    static ClassInfo const info = makeQ5XClassInfo<SequenceIntf>();
    return info;
}
void* SequenceIntf::cast(ClassInfo const& target) const
{
    // Subclasses answer for further types through castSequenceClass, which is asked only after the
    // base records fail.
    if (void* p = castRuntimeBase(this, target))
        return p;
    return castSequenceClass(target);
}
std::pair<unsigned, void const*> SequenceIntf::getVisitMethod(VisitTable const& table) const
{
    return visitRuntimeBase(this, table);
}
void* SequenceIntf::castSequenceClass(ClassInfo const&) const { return nullptr; }

bool SequenceIntf::specialized_equal(Deviant, SequenceIntf const*, Deviant, bool& handled) const
{
    handled = false;
    return false;
}

void SequenceIntf::specialized_assign(Deviant, SequenceIntf const*, Deviant, bool& handled) { handled = false; }
bool SequenceIntf::specialized_addObject(Deviant, NSInterface::ClassObjectIntf*) { return false; }

bool SequenceIntf::generic_equal(Deviant d, SequenceIntf const* other, Deviant otherDeviant) const
{
    bool handled = false;
    bool const equal = specialized_equal(d, other, otherDeviant, handled);
    if (handled)
        return equal;
    int const n = generic_size(d);
    // A null other is unequal even to an empty sequence. Equal sizes also let the loop run by
    // count, without end iterators.
    if (!other || n != other->generic_size(otherDeviant))
        return false;
    SmartPtr<IteratorIntf> mine(generic_begin(d));
    SmartPtr<IteratorIntf> theirs(other->generic_begin(otherDeviant));
    for (int i = 0; i < n; ++i) {
        Ref const a = mine->generic_current(d);
        Ref const b = theirs->generic_current(otherDeviant);
        // Identical value pointers match at once, two nulls included. Otherwise both must be
        // non-null and the left element's function decides; without one they differ.
        bool const same = a.value() == b.value() || (a.equal() && a.value() && b.value() && a.equal()(a.value(), b.value()));
        if (!same)
            return false;
        mine->generic_next(d);
        theirs->generic_next(otherDeviant);
    }
    return true;
}

void SequenceIntf::generic_assign(Deviant d, SequenceIntf const* other, Deviant otherDeviant)
{
    // Clearing first would empty the source here. Only the object is compared, so differing
    // deviants also change nothing.
    if (other == this)
        return;
    bool handled = false;
    specialized_assign(d, other, otherDeviant, handled);
    if (handled)
        return;
    // A null other therefore just empties this sequence. Assigning [a, b] over [x] removes x, then
    // adds a and b in turn.
    generic_clear(d);
    if (!other)
        return;
    SmartPtr<IteratorIntf> it(other->generic_begin(otherDeviant));
    SmartPtr<IteratorIntf> end(other->generic_end(otherDeviant));
    for (; !it->generic_isEqual(end.get()); it->generic_next(otherDeviant))
        generic_add(d, it->generic_current(otherDeviant));
}

} // namespace Q5X::Generic
