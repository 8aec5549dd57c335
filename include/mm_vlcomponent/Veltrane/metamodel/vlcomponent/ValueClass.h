#pragma once
// The glue of the package's value classes: a counted interface pointer and a
// deviant. A handle re-casts the pointer it is given to its own interface and
// keeps a deviant of the object's model: the given one when it belongs to the
// object's model, else the object's root deviant.
#include "Q5X/DomainRegistry.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "kernel/util/RefBase.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
// The static slot of a metaclass, filled when the meta-package is created;
// each value class header declares its own.
using ClassSlot = ::Q5X::NSInterface::ClassIntf*& (*)();
} // namespace NSImplementation

// Marks a pointer that is its object's I already, as a handle of I holds it
// and as a state stores it from one: a handle made of it takes it as it is,
// without asking the object's cast again.
struct CanonicalPointer {
    explicit CanonicalPointer() = default;
};
inline constexpr CanonicalPointer kCanonical{};

// Marks such a pointer whose count the maker has already taken for the
// handle, with the deviant the handle keeps already settled: a handle made
// of it takes both as they are, with no call on the object.
struct CountedPointer {
    explicit CountedPointer() = default;
};
inline constexpr CountedPointer kCounted{};

template <class I, NSImplementation::ClassSlot Slot>
class ImmutableValue : public ::Q5X::RefBase<I> {
    using Base = ::Q5X::RefBase<I>;

public:
    using Interface = I;
    using Canonical = CanonicalPointer;
    using Counted = CountedPointer;

    ImmutableValue() = default;
    ImmutableValue(I const* p, ::Q5X::Deviant d) : Base(recast(p), ::Q5X::Deviant()) { setDeviant(d); }
    ImmutableValue(CanonicalPointer, I const* p, ::Q5X::Deviant d) : Base(const_cast<I*>(p), ::Q5X::Deviant())
    {
        setDeviant(d);
    }

    ImmutableValue(CountedPointer, I const* p, ::Q5X::Deviant settled) : Base()
    {
        this->fPtr = const_cast<I*>(p);
        this->fDeviant = settled;
    }

    I const* operator->() const { return Base::operator->(); }

    // Moves the handle into d when d belongs to the object's model.
    void setDeviant(::Q5X::Deviant d) const
    {
        if (this->fPtr)
            this->fDeviant = deviantIn(this->fPtr->getRootDeviant(), d);
    }

    // The deviant a handle asked for d keeps, on an object whose root
    // deviant is root: none without a model, d where it belongs to the
    // object's model, else the root.
    static ::Q5X::Deviant deviantIn(::Q5X::Deviant root, ::Q5X::Deviant d)
    {
        if (root.isNull())
            return ::Q5X::Deviant();
        if (d == root || d.getRootDeviant() == root)
            return d;
        return root;
    }

    // The metaclass in the meta registry's root deviant; empty before the
    // package is initialized.
    static ::Q5X::ImmutableClass MetaClass()
    {
        ::Q5X::Model const registry = ::Q5X::DomainRegistry::instance().getMetaRegistry();
        return ::Q5X::ImmutableClass(Slot(), registry->getRootDeviant());
    }

private:
    static I* recast(I const* p)
    {
        return p ? static_cast<I*>(p->cast(I::classInfo())) : nullptr;
    }
};

// The writing handle over the same interface.
template <class I, class Immutable>
class MutableValue : public Immutable {
public:
    MutableValue() = default;
    MutableValue(I* p, ::Q5X::Deviant d) : Immutable(p, d) {}
    MutableValue(CanonicalPointer c, I* p, ::Q5X::Deviant d) : Immutable(c, p, d) {}
    MutableValue(CountedPointer c, I* p, ::Q5X::Deviant settled) : Immutable(c, p, settled) {}

    I* operator->() const { return const_cast<I*>(Immutable::operator->()); }
};

} // namespace Veltrane::metamodel::vlcomponent
