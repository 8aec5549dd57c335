#pragma once
// The runtime's abstract sequence and iterator interfaces. Every operation
// takes the deviant of the handle through which it is called.
#include <string>

#include "Q5X/Deviant.h"
#include "Q5X/ReferenceCountingIntf.h"
#include "kernel/containers/sequence/Ref.h"

namespace Q5X::NSInterface {
class ClassObjectIntf;
} // namespace Q5X::NSInterface

namespace Q5X::Generic {

class IteratorIntf : public ReferenceCountingIntf {
public:
    static CooperativeVisitor::internal::ClassInfo const& classInfo();
    void* cast(CooperativeVisitor::internal::ClassInfo const& target) const override;
    std::pair<unsigned, void const*> getVisitMethod(CooperativeVisitor::internal::VisitTable const& table) const override;

    virtual Ref generic_current(Deviant d) const = 0;
    virtual void generic_next(Deviant d) = 0;
    virtual void generic_previous(Deviant d) = 0;
    // A new iterator at the same position, count 0, owned by the caller.
    virtual IteratorIntf* generic_clone() const = 0;
    virtual bool generic_isEqual(IteratorIntf const* other) const = 0;
};

class SequenceIntf : public ReferenceCountingIntf {
public:
    static CooperativeVisitor::internal::ClassInfo const& classInfo();
    // Answers the sequence and counting records, else asks castSequenceClass.
    void* cast(CooperativeVisitor::internal::ClassInfo const& target) const override;
    std::pair<unsigned, void const*> getVisitMethod(CooperativeVisitor::internal::VisitTable const& table) const override;

    virtual Ref generic_at(Deviant d, int index) const = 0;
    virtual Ref generic_front(Deviant d) const = 0;
    virtual Ref generic_back(Deviant d) const = 0;
    // New iterators, owned by the caller.
    virtual IteratorIntf* generic_begin(Deviant d) const = 0;
    virtual IteratorIntf* generic_end(Deviant d) const = 0;
    virtual void generic_clear(Deviant d) = 0;
    virtual int generic_size(Deviant d) const = 0;
    virtual bool generic_empty(Deviant d) const = 0;
    virtual void generic_insertAt(Deviant d, int index, Ref const& r) = 0;
    virtual IteratorIntf* generic_insert(Deviant d, IteratorIntf const* it, Ref const& r) = 0;
    virtual IteratorIntf* generic_erase(Deviant d, IteratorIntf const* it) = 0;
    virtual IteratorIntf* generic_eraseRange(Deviant d, IteratorIntf const* first, IteratorIntf const* last) = 0;
    virtual void generic_removeAt(Deviant d, int index) = 0;
    virtual void generic_popBack(Deviant d) = 0;
    virtual void generic_popFront(Deviant d) = 0;
    virtual void generic_add(Deviant d, Ref const& r) = 0;
    virtual void generic_addFront(Deviant d, Ref const& r) = 0;
    virtual void generic_replaceAt(Deviant d, int index, Ref const& r) = 0;
    virtual bool generic_contains(Deviant d, Ref const& r) const = 0;
    virtual std::string generic_typeName(bool immutableSequence, bool immutableElement) const = 0;
    virtual int generic_removeAll(Deviant d, Ref const& r) = 0;
    // Fast paths between storages of one kind; the defaults do nothing and
    // leave handled false.
    virtual bool specialized_equal(Deviant d, SequenceIntf const* other, Deviant otherDeviant, bool& handled) const;
    virtual void specialized_assign(Deviant d, SequenceIntf const* other, Deviant otherDeviant, bool& handled);
    // Appends a non-null class object as generic_add would its element, and
    // answers true; the default answers false and appends nothing.
    virtual bool specialized_addObject(Deviant d, NSInterface::ClassObjectIntf* object);

    // Element-wise comparison and copy, used by every state copy.
    bool generic_equal(Deviant d, SequenceIntf const* other, Deviant otherDeviant) const;
    void generic_assign(Deviant d, SequenceIntf const* other, Deviant otherDeviant);

protected:
    // Storage classes answer their own records here.
    virtual void* castSequenceClass(CooperativeVisitor::internal::ClassInfo const& target) const;
};

} // namespace Q5X::Generic
