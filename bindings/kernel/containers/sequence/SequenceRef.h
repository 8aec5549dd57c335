#pragma once
// Typed sequence handles {counted sequence, deviant}, typed iterator handles
// and the for-each range the walkers use.
#include <type_traits>

#include "Q5X/Asserter.h"
#include "Q5X/Generic/SequenceIntf.h"
#include "kernel/util/ObjectRefManager.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X {

inline constexpr char const* kNullSequenceMessage =
    "Cannot access NULL sequence. Use MakeSequence to create sequences.See testSequenceCreation in "
    "q5x/kernel/unittest/sequence_tests.";

// The retained Ref of a handle: its interface seen as the counting interface.
template <class X>
Generic::Ref toGenericRef(X const& x)
{
    void* value = x.get() ? x.get()->cast(ReferenceCountingIntf::classInfo()) : nullptr;
    return Generic::Ref(value, x.getDeviant(), &objectRefManager);
}

// The X handle of an element Ref, in deviant d: null stays null.
template <class X>
X fromGenericRef(Generic::Ref const& r, Deviant d)
{
    using I = typename X::Interface;
    auto* counted = r.object();
    I* p = counted ? static_cast<I*>(counted->cast(I::classInfo())) : nullptr;
    return X(p, d);
}

class SequenceRef {
public:
    SequenceRef() = default;
    SequenceRef(Generic::SequenceIntf* sequence, Deviant d) : fSequence(sequence), fDeviant(d) {}

    // Guarded access: nothing is called through a null sequence.
    Generic::SequenceIntf* operator->() const
    {
        if (!fSequence)
            raiseAt("q5x/kernel/containers/sequence/SequenceRef", 108, kNullSequenceMessage);
        return fSequence.get();
    }

    Generic::SequenceIntf* get() const { return fSequence.get(); }
    Generic::SmartPtr<Generic::SequenceIntf> const& pointer() const { return fSequence; }
    Deviant getDeviant() const { return fDeviant; }
    void setDeviant(Deviant d) { fDeviant = d; }
    bool isNull() const { return !fSequence; }

    int size() const { return (*this)->generic_size(fDeviant); }
    bool empty() const { return (*this)->generic_empty(fDeviant); }
    void clear() const { (*this)->generic_clear(fDeviant); }

protected:
    Generic::SmartPtr<Generic::SequenceIntf> fSequence;
    Deviant fDeviant;
};

template <class X>
class Iterator {
public:
    Iterator() = default;
    // Takes over an iterator owned by the caller.
    Iterator(Generic::IteratorIntf* it, Deviant d) : fIterator(it), fDeviant(d) {}
    Iterator(Iterator const& o)
        : fIterator(o.fIterator ? o.fIterator->generic_clone() : nullptr), fDeviant(o.fDeviant)
    {
    }
    Iterator(Iterator&&) noexcept = default;
    Iterator& operator=(Iterator const& o)
    {
        Iterator copy(o);
        *this = std::move(copy);
        return *this;
    }
    Iterator& operator=(Iterator&&) noexcept = default;

    // Only this iterator is asked; an iterator-less handle equals only another one.
    bool operator==(Iterator const& o) const
    {
        return fIterator ? fIterator->generic_isEqual(o.fIterator.get()) : !o.fIterator;
    }
    bool operator!=(Iterator const& o) const { return !(*this == o); }
    Iterator& operator++()
    {
        fIterator->generic_next(fDeviant);
        return *this;
    }
    X operator*() const { return fromGenericRef<X>(fIterator->generic_current(fDeviant), fDeviant); }

    Generic::IteratorIntf* get() const { return fIterator.get(); }
    Deviant getDeviant() const { return fDeviant; }

private:
    Generic::SmartPtr<Generic::IteratorIntf> fIterator;
    Deviant fDeviant;
};

template <class X>
class ImmutableSequence : public SequenceRef {
public:
    using SequenceRef::SequenceRef;
    ImmutableSequence() = default;
    explicit ImmutableSequence(SequenceRef const& r) : SequenceRef(r) {}

    Iterator<X> begin() const { return Iterator<X>((*this)->generic_begin(fDeviant), fDeviant); }
    Iterator<X> end() const { return Iterator<X>((*this)->generic_end(fDeviant), fDeviant); }
    X at(int index) const { return fromGenericRef<X>((*this)->generic_at(fDeviant, index), fDeviant); }
    bool contains(X const& x) const
    {
        auto* s = operator->();
        return s->generic_contains(fDeviant, toGenericRef(x));
    }
};

namespace detail {
// Whether X is a handle of the runtime's class object interface itself.
template <class X, class = void>
struct HoldsClassObject : std::false_type {};
template <class X>
struct HoldsClassObject<X, std::void_t<typename X::Interface>>
    : std::is_same<typename X::Interface, NSInterface::ClassObjectIntf> {};
} // namespace detail

template <class X>
class Sequence : public ImmutableSequence<X> {
public:
    using ImmutableSequence<X>::ImmutableSequence;
    Sequence() = default;

    // A class object goes to the sequence as it is where the sequence takes
    // it so: no cast into the type-erased element and back.
    void append(X const& x) const
    {
        auto* s = this->operator->();
        if constexpr (detail::HoldsClassObject<X>::value) {
            if (x.get() && s->specialized_addObject(this->fDeviant, x.get()))
                return;
        }
        s->generic_add(this->fDeviant, toGenericRef(x));
    }
    int remove(X const& x) const
    {
        auto* s = this->operator->();
        return s->generic_removeAll(this->fDeviant, toGenericRef(x));
    }
};

// The walkers' for-each: one pass per element, in order; a break ends it.
template <class X>
class SequenceRange {
public:
    explicit SequenceRange(ImmutableSequence<X> const& s) : fSequence(s), fBegin(s.begin()), fEnd(s.end()) {}

    bool continueLoop()
    {
        int const old = fPass++;
        return old == 0 && !fBegin.get()->generic_isEqual(fEnd.get());
    }
    X current() const { return *fBegin; }
    void endPass()
    {
        --fPass;
        ++fBegin;
    }

private:
    ImmutableSequence<X> fSequence;
    int fPass = 0;
    Iterator<X> fBegin;
    Iterator<X> fEnd;
};

} // namespace Q5X
