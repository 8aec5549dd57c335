#pragma once
// Meta data types.
#include "Q5X/NSInterface/TypeIntf.h"

namespace Q5X::NSInterface {

class DataTypeIntf : public TypeIntf {
public:

    Q5X_DECLARE_CAST_SUPPORT(DataTypeIntf)
};

} // namespace Q5X::NSInterface
