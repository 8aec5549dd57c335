#pragma once
// The descriptions of the package's metaclasses and of its enumeration:
// created once all are known, updated once each, destroyed with the package.
#include "MetaSlots.h"
#include "Q5X/Handles.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

#define QZ_METACLASS(Name, ...)                                                     \
    void staticCreate##Name##Meta(::Q5X::Factory factory, ::Q5X::Package package);  \
    void staticUpdate##Name##Meta(::Q5X::Factory factory);                          \
    void staticDestroy##Name##Meta(::Q5X::Factory factory, ::Q5X::Package package);
#define QZ_ENUMERATION(Name, Id)                                                    \
    void staticCreate##Name##Meta(::Q5X::Factory factory, ::Q5X::Package package);  \
    void staticDestroy##Name##Meta(::Q5X::Factory factory, ::Q5X::Package package);
#include "ClassList.h"

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
