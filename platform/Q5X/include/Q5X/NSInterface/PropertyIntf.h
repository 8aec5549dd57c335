#pragma once
// Meta properties.
#include "Q5X/NSInterface/NamedElementIntf.h"
#include "Q5X/NSInterface/TypeIntf.h"

namespace Q5X::NSInterface {

class PropertyIntf : public NamedElementIntf {
public:
    // What a metaclass update resolved; empty handles by default.
    virtual Type getType(Deviant d) const;
    virtual Property getOpposite(Deviant d) const;
    virtual Sequence<Property> getSubsettedProperties(Deviant d);
    virtual Sequence<Property> getRedefinedProperties(Deviant d);

    Q5X_DECLARE_CAST_SUPPORT(PropertyIntf)
};

} // namespace Q5X::NSInterface
