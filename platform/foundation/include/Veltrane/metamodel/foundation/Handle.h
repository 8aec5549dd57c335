#pragma once
// The writing handle over a foundation interface I: {counted I*, deviant},
// with Q5X::ImmutableRef<I> as its read-only base. Conversions from other
// handles go through the object's cooperative cast; foundation handles keep
// the deviant they are given.
#include "Q5X/Handles.h"

namespace Veltrane::metamodel::foundation {

template <class I>
class Handle : public ::Q5X::Ref<I> {
    using Base = ::Q5X::Ref<I>;

public:
    using Base::Base;
    Handle() = default;
    Handle(Base const& other) : Base(other) {}
};

} // namespace Veltrane::metamodel::foundation
