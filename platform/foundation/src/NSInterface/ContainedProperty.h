#pragma once
// The full setter and remover of a contained single-valued property, for
// any level: around the property's Only forms (which change this end alone)
// they keep the child's owner. Get, SetOnly, Remove and RemoveOnly are the
// level's own members, so an override in a state or identity still runs.
#include "../StateAccess.h"
#include "ContainedChild.h"

namespace Veltrane::metamodel::foundation::detail {

template <auto Get, auto SetOnly, auto Remove, auto RemoveOnly>
struct ContainedProperty {
    // An invalid value removes; the former child is released, the new one
    // adopted; the same child again changes nothing.
    template <class Self, class X>
    static void set(Self* self, ::Q5X::Deviant d, X const& value)
    {
        if (!value.isValid()) {
            (self->*Remove)(d);
            return;
        }
        X const old = (self->*Get)(d);
        if (sameObject(old, value))
            return;
        releaseChild(old, self->This(d), d);
        (self->*SetOnly)(d, value);
        adoptChild(value, self->This(d), d);
    }

    template <class Self>
    static void remove(Self* self, ::Q5X::Deviant d)
    {
        auto const old = (self->*Get)(d);
        (self->*RemoveOnly)(d);
        releaseChild(old, self->This(d), d);
    }
};

} // namespace Veltrane::metamodel::foundation::detail
