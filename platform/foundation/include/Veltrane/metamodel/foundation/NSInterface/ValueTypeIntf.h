#pragma once
// Types of values, such as the data types of attributes.
#include "Veltrane/metamodel/foundation/NSInterface/TypeIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ValueTypeIntf : public TypeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using TypeIntf::getReadDeviantI;
    using TypeIntf::getWriteDeviantI;
    virtual ValueTypeIntf const* getReadDeviantI(::Q5X::Deviant d, ValueTypeIntf const*) const;
    virtual ValueTypeIntf* getWriteDeviantI(::Q5X::Deviant d, ValueTypeIntf const*) const;

    ValueType This(::Q5X::Deviant d);
    ImmutableValueType This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ValueTypeIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/ValueType.h"
