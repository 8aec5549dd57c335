#pragma once
// Meta properties.
#include "Q5X/NSInterface/NamedElementIntf.h"

namespace Q5X::NSInterface {

class PropertyIntf : public NamedElementIntf {
public:

    Q5X_DECLARE_CAST_SUPPORT(PropertyIntf)
};

} // namespace Q5X::NSInterface
