#pragma once
// Value objects box one attribute value. They are counted and valid in every
// deviant, the null deviant included.
#include "BRIX/any.h"
#include "Q5X/NSInterface/ObjectIntf.h"

namespace Q5X::NSInterface {

class ValueObjectIntf : public ObjectIntf {
public:
    virtual BRIX::any value() const = 0;
    virtual std::string const& typeName() const = 0;

    Q5X_DECLARE_CAST_SUPPORT(ValueObjectIntf)
};

} // namespace Q5X::NSInterface
