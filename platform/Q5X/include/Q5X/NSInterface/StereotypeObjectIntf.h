#pragma once
// Stereotype instances applied to class objects.
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X::NSInterface {

class StereotypeObjectIntf : public ClassObjectIntf {
public:
    Q5X_DECLARE_CAST_SUPPORT(StereotypeObjectIntf)
};

} // namespace Q5X::NSInterface
