#pragma once
// Storage of object references for one multi-valued property: insertion
// order, indexed access, each object at most once, one count per element.
// The container is made on first need; a storage that is never used holds
// nothing but itself. The element check tests every object taken in.
// An assign from another storage takes up that storage's container instead
// of copying it, and each storage still holds its own count on every
// element: a state copied for a deviant or an undo snapshot allocates
// nothing for its lists, and freeing it frees nothing either. The first
// change through either storage copies the container for itself. A
// container that iterators walk is never taken up by another storage, and
// a storage takes its container for itself before it hands out an
// iterator, so an iterator always walks a container that only its own
// storage changes.
#include <string>
#include <type_traits>

#include "Q5X/Generic/SequenceIntf.h"
#include "Q5X/Generic/SequenceIntfOverrides.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Q5X::MultiIndexImplInternal {

// Answers the element as the class-object interface, or raises.
using ElementCheck = NSInterface::ClassObjectIntf* (*)(NSInterface::ClassObjectIntf const*);

struct MultiIndexImplForRefsHelper {
    // A non-null object of T's interface, as the class-object interface;
    // anything else raises "null object while inserting into <sequence name>".
    template <class T>
    static NSInterface::ClassObjectIntf* cast(NSInterface::ClassObjectIntf const* object);

    [[noreturn]] static void raiseNullObject(std::string const& sequenceName);
};

template <class T>
NSInterface::ClassObjectIntf* MultiIndexImplForRefsHelper::cast(NSInterface::ClassObjectIntf const* object)
{
    using I = typename T::Interface;
    using NSInterface::ClassObjectIntf;
    if constexpr (std::is_same_v<I, ClassObjectIntf>) {
        if (object)
            return const_cast<ClassObjectIntf*>(object);
    } else {
        // Back through the cooperative cast: the identity key must be the
        // object's own class-object record, whatever base I reaches it by.
        if (void* typed = object ? object->cast(I::classInfo()) : nullptr) {
            if (void* back = static_cast<I*>(typed)->cast(ClassObjectIntf::classInfo()))
                return static_cast<ClassObjectIntf*>(back);
        }
    }
    raiseNullObject(sequenceTypeName<T>(false, false));
}

class MultiIndexImplForRefs : public Generic::SequenceIntf {
public:
    static CooperativeVisitor::internal::ClassInfo const& classInfo();

    // Inline: every state embeds storages, and a state is made per creation
    // and per first write in a deviant.
    explicit MultiIndexImplForRefs(ElementCheck check) noexcept : fCheck(check) {}
    // Owned by one state: never copied (the copy of a state assigns).
    MultiIndexImplForRefs(MultiIndexImplForRefs const&) = delete;
    MultiIndexImplForRefs& operator=(MultiIndexImplForRefs const&) = delete;
    // Releases the elements still counted, then frees the container.
    ~MultiIndexImplForRefs() override;

    Q5X_SEQUENCE_INTF_ELEMENT_OVERRIDES
    bool specialized_equal(Deviant d, SequenceIntf const* other, Deviant otherDeviant, bool& handled) const override;
    void specialized_assign(Deviant d, SequenceIntf const* other, Deviant otherDeviant, bool& handled) override;

    // For tests: whether the container has been made, and whether other
    // holds the same one.
    bool hasContainer() const { return fContainer != nullptr; }
    bool sharesContainerWith(MultiIndexImplForRefs const& other) const
    {
        return fContainer && fContainer == other.fContainer;
    }

    // Defined with the bodies.
    struct Container;
    class Iterator;

protected:
    void* castSequenceClass(CooperativeVisitor::internal::ClassInfo const& target) const override;

private:
    // The container to change or to walk: made on first need, copied first
    // when another storage holds it too.
    Container& own() const;
    int count() const;
    NSInterface::ClassObjectIntf* elementOf(Generic::Ref const& r) const;
    static MultiIndexImplForRefs const* storageOf(SequenceIntf const* other);

    mutable Container* fContainer = nullptr;
    ElementCheck fCheck;
};

} // namespace Q5X::MultiIndexImplInternal
