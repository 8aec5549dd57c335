#pragma once
// Meta objects with a name.
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X::NSInterface {

class NamedElementIntf : public ClassObjectIntf {
public:
    virtual void setName(Deviant d, String const& name) = 0;
    virtual String getName(Deviant d) const = 0;
    // The dotted path from the outermost namespace; the name by default.
    virtual String getQualifiedName(Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(NamedElementIntf)
};

} // namespace Q5X::NSInterface
