#pragma once
// What every single-valued reference body shares, whatever its other end:
// the reads, the record-and-clear of removeOnly, and set's answer to an
// invalid or unchanged value. Has, Get and Remove are the level's own
// virtual members; the state's Get and Set store and answer the field.
// Two handles name the same target when their pointers are equal; their
// deviants are never compared. Direct, where given, answers the root's own
// read in line (kernel/bodies/DirectReference.h).
#include <type_traits>

#include "Q5X/Deviant.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/util/SlowPath.h"

namespace Q5X {

template <auto Has, auto Get, auto Set, auto Remove, IntrospectiveMethods const* kTable, unsigned kId,
          class Direct = void>
struct SingleReference {
    template <class I>
    static bool has(I const* self, Deviant d)
    {
        return (self->getReadDeviant(d)->*Get)(d).isValid();
    }

    template <class I>
    static auto get(I const* self, Deviant d)
    {
        if constexpr (std::is_void_v<Direct>)
            return (self->getReadDeviant(d)->*Get)(d);
        else
            return Direct::template get<decltype((self->getReadDeviant(d)->*Get)(d))>(self, d, &getThroughPair<I>);
    }

    // The record goes also when nothing is set; the write state is taken.
    template <class I>
    static void removeOnly(I* self, Deviant d)
    {
        auto const old = (self->*Get)(d);
        d.removeReferred(old.getDeviant(), kTable, kId);
        (self->getWriteDeviant(d)->*Set)(d, decltype(old)());
    }

protected:
    // The read through the level's pair and the state's getter, where Direct
    // does not answer.
    template <class I>
    Q5X_SLOW_PATH static auto getThroughPair(I const* self, Deviant d)
    {
        return (self->getReadDeviant(d)->*Get)(d);
    }

    // Whether set is done before it stores: an invalid value removes the
    // reference, the same value again changes nothing.
    template <class I, class Handle>
    static bool settledBySet(I* self, Deviant d, Handle const& value)
    {
        if (!value.isValid()) {
            (self->*Remove)(d);
            return true;
        }
        return (self->*Has)(d) && (self->*Get)(d).get() == value.get();
    }
};

} // namespace Q5X
