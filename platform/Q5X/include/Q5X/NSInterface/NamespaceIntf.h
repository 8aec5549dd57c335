#pragma once
// Meta objects that own named members.
#include "Q5X/NSInterface/NamedElementIntf.h"

namespace Q5X::NSInterface {

class NamespaceIntf : public NamedElementIntf {
public:

    Q5X_DECLARE_CAST_SUPPORT(NamespaceIntf)
};

} // namespace Q5X::NSInterface
