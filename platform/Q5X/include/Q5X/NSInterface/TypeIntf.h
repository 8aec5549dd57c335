#pragma once
// Meta types: classes and data types.
#include "Q5X/NSInterface/NamedElementIntf.h"

namespace Q5X::NSInterface {

class TypeIntf : public NamedElementIntf {
public:

    Q5X_DECLARE_CAST_SUPPORT(TypeIntf)
};

} // namespace Q5X::NSInterface
