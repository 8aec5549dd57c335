/*
 * Links a named element to its enumeration, per deviant; the setter takes a writing handle, so an
 * ImmutableEnumeration is rejected at compile time.
 */
#pragma once
// One literal of a meta enumeration.
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/NamedElementIntf.h"

namespace Q5X::NSInterface {

class EnumerationLiteralIntf : public NamedElementIntf {
public:
    virtual void setEnumeration(Deviant d, Enumeration const& enumeration) = 0;
    virtual Enumeration getEnumeration(Deviant d) const = 0;

    Q5X_DECLARE_CAST_SUPPORT(EnumerationLiteralIntf)
};

} // namespace Q5X::NSInterface
