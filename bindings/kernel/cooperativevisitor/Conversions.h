#pragma once
// The three conversions every typed binding is made of: a handle to another
// handle type, a sequence element to a handle, and an interface pointer to
// another interface of the same object. Each asks the object once, through
// its cooperative cast, for the target interface: a null source or an object
// without it gives an empty result, never a failure. A null source never
// reads the target's class information. None takes or drops a reference of
// its own; a result handle holds the one its constructor takes.
#include <type_traits>

#include "kernel/containers/sequence/SequenceRef.h"
#include "kernel/util/RefBase.h"

namespace Q5X {

// The To handle of from's object, with from's deviant (a package handle
// still keeps only a deviant of the object's model). The same type is a
// plain copy: no cast.
template <class To, class From>
To convertHandle(From const& from)
{
    if constexpr (std::is_same_v<To, From>)
        return from;
    else
        return handle_cast<To>(from);
}

// The To handle of a sequence element, with the element's deviant.
template <class To>
To convertElement(Generic::Ref const& element)
{
    return fromGenericRef<To>(element, element.deviant());
}

// The ToIntf part of p's object; null stays null. Not counted: valid while
// the caller keeps the object alive.
template <class ToIntf, class From>
ToIntf* convertPointer(From const* p)
{
    return p ? static_cast<ToIntf*>(p->cast(ToIntf::classInfo())) : nullptr;
}

} // namespace Q5X
